#include "engine/SpeechText.h"

namespace SpeechText {

namespace {

// The phoneme passages of our spoken texts and the words they pronounce.
struct PhonemeWord {
    const char* phonemes;
    const char* words;
};
constexpr PhonemeWord PhonemeWords[] = {
    {"klIYr=1\\EHn=trIY", "Clear entry"},
    {"\\klIYr", "Clear"},
    {"klIYr=1", "clear"},
};

QString WordsFor(const QString& phonemes)
{
    for (const PhonemeWord& row : PhonemeWords) {
        if (phonemes == QLatin1String(row.phonemes))
            return QString::fromLatin1(row.words);
    }
    return {};  // a passage we cannot pronounce is left out
}

bool IsWordCharacter(QChar c) { return c.isLetterOrNumber(); }

// Appends words, keeping them apart from the words around them.
void AppendWords(QString& result, const QString& words)
{
    if (words.isEmpty())
        return;
    if (!result.isEmpty() && IsWordCharacter(result.back()))
        result += QLatin1Char(' ');
    result += words;
}

}

QString Plain(const QString& text)
{
    static const QString open = QStringLiteral("[[");
    static const QString close = QStringLiteral("]]");
    QString result;
    bool afterWords = false;  // the last thing appended was a translated passage
    qsizetype pos = 0;
    while (pos < text.size()) {
        const qsizetype start = text.indexOf(open, pos);
        const QString plain = text.mid(pos, start < 0 ? -1 : start - pos);
        if (!plain.isEmpty()) {
            if (afterWords && IsWordCharacter(plain.front()))
                result += QLatin1Char(' ');
            result += plain;
            afterWords = false;
        }
        if (start < 0)
            break;
        const qsizetype end = text.indexOf(close, start + open.size());
        if (end < 0)
            break;  // an unterminated command: nothing after it is plain text
        const QString command = text.mid(start + open.size(), end - start - open.size()).simplified();
        pos = end + close.size();
        if (command.compare(QLatin1String("inpt PHON"), Qt::CaseInsensitive) == 0) {
            const qsizetype next = text.indexOf(open, pos);
            const QString phonemes = text.mid(pos, next < 0 ? -1 : next - pos);
            pos = next < 0 ? text.size() : next;
            const QString words = WordsFor(phonemes);
            AppendWords(result, words);
            afterWords = !words.isEmpty();
        }
    }
    return result;
}

}
