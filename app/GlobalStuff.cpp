#include "app/GlobalStuff.h"

#include "app/Resources.h"

namespace GlobalStuff {

const Sound* ChooseSoundFromNumber(int n)
{
    using Accessor = const Sound* (*)();
    static constexpr Accessor sounds[] = {Basso, Boop, Click, Clickclack, Kachick, Keybrd,
                                          Pop,   Thump, Tick, Type,       Typetty};
    if (n < 0 || n > 10)
        return nullptr;
    return sounds[n]();
}

void RebuildDisplayFormats()
{
    const int n = NumberOfDecimals;
    const QString hashes(n, '#');
    NoExponentFormat = "-#." + hashes;
    ExponentFormat = "-#." + hashes + "e+";
    const QString zeros(n > 0 ? n - 1 : 0, '0');
    SmallPositiveNumber = "0." + zeros + "1";
    SmallNegativeNumber = "-0." + zeros + "1";
}

}
