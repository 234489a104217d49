#include "FakePrintServerClient.h"

namespace {
thread_local int lastAnswer = 0;
}

extern "C" __attribute__((visibility("default"))) int cupsLastError()
{
    return lastAnswer;
}

extern "C" __attribute__((visibility("default"))) void SetFakePrintServerAnswer(int status)
{
    lastAnswer = status;
}
