#include "platform/SpeechVoice.h"

namespace SpeechVoice {

namespace {

// The engine's locale of a language: the territory asked for, then the one
// the language is mostly written in (en_US, de_DE), then any.
std::optional<QLocale> LocaleOf(const QList<QLocale>& locales, QLocale::Language language, QLocale::Territory territory)
{
    if (language == QLocale::C || language == QLocale::AnyLanguage)
        return std::nullopt;
    for (const QLocale::Territory wanted : {territory, QLocale(language).territory()})
        for (const QLocale& locale : locales)
            if (locale.language() == language && locale.territory() == wanted)
                return locale;
    for (const QLocale& locale : locales)
        if (locale.language() == language)
            return locale;
    return std::nullopt;
}

bool IsDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

}

Choice Choose(const QList<QLocale>& engineLocales, const QLocale& user)
{
    if (const std::optional<QLocale> own = LocaleOf(engineLocales, user.language(), user.territory()))
        return {own, own->language() == QLocale::English};
    if (const std::optional<QLocale> english = LocaleOf(engineLocales, QLocale::English, QLocale::UnitedStates))
        return {english, true};
    return {};
}

QString EnglishNumbers(const QString& text, const QLocale& locale)
{
    const QString decimal = locale.decimalPoint();
    const QString group = locale.groupSeparator();
    QString spoken;
    for (qsizetype i = 0; i < text.size();) {
        const bool afterDigit = i > 0 && IsDigit(text[i - 1]);
        bool replaced = false;
        for (const auto& [mark, written] : {std::pair(decimal, QStringLiteral(".")), std::pair(group, QString())}) {
            const qsizetype next = i + mark.size();
            if (afterDigit && !mark.isEmpty() && next < text.size() && IsDigit(text[next])
                && QStringView(text).sliced(i).startsWith(mark)) {
                spoken += written;
                i = next;
                replaced = true;
                break;
            }
        }
        if (!replaced)
            spoken += text[i++];
    }
    return spoken;
}

}
