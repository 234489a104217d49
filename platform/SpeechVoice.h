#pragma once

#include <QList>
#include <QLocale>
#include <QString>

#include <optional>

// The voice that speaks our words, which are English ("Plus", "Equals",
// "Point"), and how a number is written for it. An engine left to itself
// picks a voice from the process's locale, which under C is no English one.
// QtCore only: built into the speech module, tested without an engine.
namespace SpeechVoice {

struct Choice {
    // The engine's locale to speak in; none: the engine's default voice.
    std::optional<QLocale> locale;
    // An English voice, which reads numbers written with "." and no group marks.
    bool english = false;
};

// The user's own language when the engine has a voice for it (the user's
// territory first, then the language's main one, then any); otherwise
// English (en_US first, then any); otherwise the engine's default. The C
// locale has no language of its own.
Choice Choose(const QList<QLocale>& engineLocales, const QLocale& user);

// The text with the numbers that `locale` wrote made readable for an English
// voice: its decimal mark between two digits becomes ".", its group mark
// between two digits goes.
QString EnglishNumbers(const QString& text, const QLocale& locale);

}
