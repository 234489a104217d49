/*
 * Reads and writes the preferences record format. Parse walks a ByteReader through the data record
 * by record. It undoes the shift with Decode, turns bytes into text with BytesToText, and fills
 * PrefsLists. Serialize walks the four lists through a RecordWriter, which writes each record's
 * type byte, flag byte and length-prefixed key before the record's value. The two sides share one
 * rule: a number record whose integers are not exact is followed at once by a text record.
 * Serialize writes that text record and Parse folds it back into the number.
 */
#include "app/PrefsFile.h"

#include <QtEndian>

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace {

// The first byte of every record. What follows the key depends on the type: one byte, a big-endian
// integer of 4, 1 or 2 bytes, a length-prefixed text, three colour bytes, or two 32-bit integers.
enum RecordType : quint8 {
    BooleanRecord = 1,
    Int32Record = 2,
    Int8Record = 3,
    Int16Record = 4,
    TextRecord = 5,
    ColorRecord = 6,
    NumberRecord = 7,
};

// The largest count a 16-bit length field can hold; keys and texts are cut to fit it.
constexpr qsizetype MaxFieldLength = 0xFFFF;

// For a 2-byte input "ab", 0x61 becomes 0x63 going forward and back again going backward. A
// 300-byte input shifts by 44. The shift leaves the length unchanged, so Decode finds the same
// amount from the scrambled bytes.
QByteArray Shift(const QByteArray& bytes, bool forward)
{
    // Only the low eight bits of the length and of each sum matter, which
    // keeps every code inside a byte and makes the shift reversible.
    const auto shift = static_cast<quint8>(bytes.size());
    QByteArray out(bytes.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto c = static_cast<quint8>(bytes[i]);
        out[i] = static_cast<char>(forward ? quint8(c + shift) : quint8(c - shift));
    }
    return out;
}

// Encodes one code point in one to four bytes, chosen by its range: for example U+00E9 gives 0xC3
// 0xA9. Lone surrogates are not checked here; TextToBytes handles them before calling.
void AppendUtf8(QByteArray& out, char32_t cp)
{
    if (cp < 0x80) {
        out += char(cp);
    } else if (cp < 0x800) {
        out += char(0xC0 | (cp >> 6));
        out += char(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += char(0xE0 | (cp >> 12));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    } else {
        out += char(0xF0 | (cp >> 18));
        out += char(0x80 | ((cp >> 12) & 0x3F));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    }
}

// Bounds-checked big-endian reads; a failed read leaves the position alone.
class ByteReader {
public:
    explicit ByteReader(const QByteArray& data) : data(data) {}

    bool atEnd() const { return pos >= data.size(); }

    bool bytes(qsizetype count, QByteArray& out)
    {
        // Comparing with the bytes left, rather than adding count to pos, cannot overflow.
        if (count > data.size() - pos)
            return false;
        out = data.mid(pos, count);
        pos += count;
        return true;
    }
    template <typename T>
    bool integer(T& out)
    {
        if (qsizetype(sizeof(T)) > data.size() - pos)
            return false;
        out = qFromBigEndian<T>(data.constData() + pos);
        pos += sizeof(T);
        return true;
    }

private:
    // A reference: the array must outlive the reader, as Parse's parameter does.
    const QByteArray& data;
    qsizetype pos = 0;
};

template <typename T>
void AppendBigEndian(QByteArray& out, T value)
{
    char buffer[sizeof(T)];
    qToBigEndian<T>(value, buffer);
    out.append(buffer, sizeof(T));
}

// Compares bits, so -0.0 and 0.0 differ. -0.0 therefore counts as not exact and gets its "-0" text
// record.
bool SameBits(double a, double b)
{
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

std::optional<double> ParseDouble(std::string_view text)
{
    double value = 0;
    // The whole text must be consumed, so "12abc" fails. An out-of-range value also fails, because
    // from_chars then reports an error.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// The value a number record's two integers stand for: the whole part, a
// decimal point and the fraction digits, read as one decimal number.
double NumberFromFields(qint32 whole, qint32 fraction)
{
    if (fraction < 0)
        return whole;  // "12.-5" reads as its leading number, 12
    // Whole -3 and fraction 25 give "-3.25". The fraction's leading zeros are lost: fraction 5
    // reads as .5 whether the value was 1.5 or 1.05.
    const std::string text = std::to_string(whole) + '.' + std::to_string(fraction);
    return ParseDouble(text).value_or(whole);
}

struct NumberFields {
    qint32 whole = 0;
    qint32 fraction = 0;
    bool exact = false;
};

// The whole part and the fraction digits of the value's shortest decimal text
// without exponent. Where they do not fit 32 bits the whole part saturates and
// the fraction keeps its first nine digits, so an older reader still gets a
// near value; `exact` says whether the two integers give the value back.
NumberFields FieldsOfNumber(double value)
{
    NumberFields fields;
    if (!std::isfinite(value))
        return fields;
    // Fixed notation without a precision gives the shortest digits that read back to the value,
    // with no exponent; 1e-7 becomes "0.0000001".
    char buffer[400];  // the longest fixed-notation double has about 330 characters
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    const std::string_view text(buffer, result.ptr - buffer);
    const auto point = text.find('.');
    std::string_view wholeText = text.substr(0, point);
    const std::string_view fractionText = point == std::string_view::npos ? std::string_view() : text.substr(point + 1);

    const bool negative = !wholeText.empty() && wholeText.front() == '-';
    if (negative)
        wholeText.remove_prefix(1);
    // Accumulates in 64 bits and stops once past 2,147,483,648. A 300-digit whole part then cannot
    // overflow, and -2,147,483,648 still fits after negation and the clamp.
    qint64 whole = 0;
    for (char digit : wholeText) {
        whole = whole * 10 + (digit - '0');
        if (whole > qint64(std::numeric_limits<qint32>::max()) + 1)
            break;
    }
    if (negative)
        whole = -whole;
    fields.whole = qint32(std::clamp<qint64>(whole, std::numeric_limits<qint32>::min(),
                                             std::numeric_limits<qint32>::max()));

    // Nine digits always fit 32 bits, since 999,999,999 is below 2,147,483,647. Trailing zeros
    // left by the cut are dropped; they do not change the value.
    std::string_view digits = fractionText.substr(0, 9);
    while (!digits.empty() && digits.back() == '0')
        digits.remove_suffix(1);
    for (char digit : digits)
        fields.fraction = fields.fraction * 10 + (digit - '0');

    // For example 1.05 gives whole 1 and fraction 5, which reads back as 1.5, so it is not exact.
    // For 1e-7 only "0000001" remains, which reads back as 0.1.
    fields.exact = SameBits(NumberFromFields(fields.whole, fields.fraction), value);
    return fields;
}

QByteArray ShortestText(double value)
{
    // Shortest round-trip text, which may use an exponent ("1e+300"). Non-finite values come out
    // as "inf" or "nan", which from_chars reads back.
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return QByteArray(buffer, result.ptr - buffer);
}

class RecordWriter {
public:
    QByteArray out;

    // Type byte, then flag 1 or 0, then the key as a length-prefixed field; the caller appends the
    // value after it.
    void header(quint8 type, bool scrambled, const QString& key)
    {
        out += char(type);
        out += char(scrambled ? 1 : 0);
        field(TextToBytesScrambled(key, scrambled));
    }
    void field(const QByteArray& bytes)
    {
        // The length always fits 16 bits, because every field passes through TextToBytesScrambled,
        // which cuts to MaxFieldLength.
        AppendBigEndian<quint16>(out, quint16(bytes.size()));
        out += bytes;
    }
    void text(bool scrambled, const QString& key, const QString& value)
    {
        header(TextRecord, scrambled, key);
        field(TextToBytesScrambled(value, scrambled));
    }

private:
    // A text longer than its length field can tell is cut, so that one
    // record never costs the file the others.
    static QByteArray TextToBytesScrambled(const QString& text, bool scrambled)
    {
        // The cut comes before scrambling; Shift keeps the length, so the field still fits.
        const QByteArray bytes = PrefsFile::TextToBytes(text, MaxFieldLength);
        return scrambled ? PrefsFile::Encode(bytes) : bytes;
    }
};

}  // namespace

QByteArray PrefsFile::Encode(const QByteArray& plain)
{
    return Shift(plain, true);
}

QByteArray PrefsFile::Decode(const QByteArray& scrambled)
{
    return Shift(scrambled, false);
}

QByteArray PrefsFile::TextToBytes(const QString& text, qsizetype limit)
{
    QByteArray out;
    out.reserve(std::min(text.size(), limit));
    for (qsizetype i = 0; i < text.size(); ++i) {
        // The size before this character, so that a character that overflows the limit is removed
        // whole.
        const qsizetype before = out.size();
        const char16_t unit = text[i].unicode();
        if (QChar::isHighSurrogate(unit) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            AppendUtf8(out, QChar::surrogateToUcs4(unit, text[i + 1].unicode()));
            ++i;
        } else if (unit >= 0xDC80 && unit <= 0xDCFF) {
            out += char(unit - 0xDC00);  // a byte that was not UTF-8 when read
        } else if (QChar::isSurrogate(unit)) {
            AppendUtf8(out, QChar::ReplacementCharacter);
        } else {
            AppendUtf8(out, unit);
        }
        // With limit 4 and "ab€", the euro sign brings the size to 5, so the text is cut back to
        // "ab".
        if (out.size() > limit) {
            out.truncate(before);
            break;
        }
    }
    return out;
}

QString PrefsFile::BytesToText(const QByteArray& bytes)
{
    QString text;
    text.reserve(bytes.size());
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.constData());
    const qsizetype size = bytes.size();
    qsizetype i = 0;
    while (i < size) {
        const unsigned char lead = p[i];
        if (lead < 0x80) {
            text += QChar(lead);
            ++i;
            continue;
        }
        int length = 0;
        char32_t cp = 0;
        char32_t smallest = 0;
        if ((lead & 0xE0) == 0xC0) {
            length = 2;
            cp = lead & 0x1F;
            smallest = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3;
            cp = lead & 0x0F;
            smallest = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4;
            cp = lead & 0x07;
            smallest = 0x10000;
        }
        // Lead bytes 0x80 to 0xBF and 0xF8 and above leave length 0 and are invalid, as is a
        // sequence the data ends inside.
        bool valid = length > 0 && length <= size - i;
        for (int k = 1; valid && k < length; ++k) {
            valid = (p[i + k] & 0xC0) == 0x80;
            cp = (cp << 6) | (p[i + k] & 0x3F);
        }
        // Rejects overlong forms (C0 80 decodes to 0, below 0x80), values past U+10FFFF and
        // encoded surrogates.
        valid = valid && cp >= smallest && cp <= 0x10FFFF && !(cp >= 0xD800 && cp <= 0xDFFF);
        if (!valid) {
            // Only the lead byte is consumed. Its continuation bytes are then each marked on their
            // own in later passes.
            text += QChar(char16_t(0xDC00 + lead));
            ++i;
            continue;
        }
        if (QChar::requiresSurrogates(cp)) {
            text += QChar(QChar::highSurrogate(cp));
            text += QChar(QChar::lowSurrogate(cp));
        } else {
            text += QChar(char16_t(cp));
        }
        i += length;
    }
    return text;
}

PrefsLists PrefsFile::Parse(const QByteArray& data)
{
    PrefsLists lists;
    ByteReader reader(data);
    // Index of the number entry read by the record just before, if that was a
    // number record: a text record right after it may carry its exact value.
    qsizetype previousNumber = -1;
    while (!reader.atEnd()) {
        quint8 type = 0;
        quint8 flag = 0;
        quint16 keyLength = 0;
        QByteArray keyBytes;
        // A header cut short ends the loop, and a value cut short returns at once; both keep the
        // earlier records.
        if (!reader.integer(type) || !reader.integer(flag) || !reader.integer(keyLength)
            || !reader.bytes(keyLength, keyBytes))
            break;
        // Any flag other than 1 reads as unscrambled.
        const bool scrambled = flag == 1;
        const QString key = BytesToText(scrambled ? Decode(keyBytes) : keyBytes);
        const qsizetype numberBefore = previousNumber;
        // Cleared before every record, so only the record directly after a number can pair with
        // it.
        previousNumber = -1;

        switch (type) {
        case BooleanRecord: {
            quint8 value = 0;
            if (!reader.integer(value))
                return lists;
            // Only byte 1 is true; any other value reads as false.
            lists.Booleans.append({key, value == 1, scrambled});
            break;
        }
        case Int32Record: {
            qint32 value = 0;
            if (!reader.integer(value))
                return lists;
            lists.Numbers.append({key, double(value), scrambled});
            break;
        }
        case Int8Record: {
            qint8 value = 0;
            if (!reader.integer(value))
                return lists;
            lists.Numbers.append({key, double(value), scrambled});
            break;
        }
        case Int16Record: {
            qint16 value = 0;
            if (!reader.integer(value))
                return lists;
            lists.Numbers.append({key, double(value), scrambled});
            break;
        }
        case TextRecord: {
            quint16 length = 0;
            QByteArray valueBytes;
            if (!reader.integer(length) || !reader.bytes(length, valueBytes))
                return lists;
            if (scrambled)
                valueBytes = Decode(valueBytes);
            if (numberBefore >= 0) {
                PrefsEntry<double>& number = lists.Numbers[numberBefore];
                const auto exact = ParseDouble(std::string_view(valueBytes.constData(), valueBytes.size()));
                // The text takes the number's place only with the same key, the same flag and a
                // fully parsed value; otherwise it stays an ordinary text setting.
                if (number.key == key && number.scrambled == scrambled && exact) {
                    number.value = *exact;
                    break;
                }
            }
            lists.Strings.append({key, BytesToText(valueBytes), scrambled});
            break;
        }
        case ColorRecord: {
            QByteArray rgb;
            if (!reader.bytes(3, rgb))
                return lists;
            QString color;
            // Each byte 0 to 255 becomes one character of that code.
            for (char component : rgb)
                color += QChar(static_cast<quint8>(component));
            lists.Colors.append({key, color, scrambled});
            break;
        }
        case NumberRecord: {
            qint32 whole = 0;
            qint32 fraction = 0;
            if (!reader.integer(whole) || !reader.integer(fraction))
                return lists;
            lists.Numbers.append({key, NumberFromFields(whole, fraction), scrambled});
            previousNumber = lists.Numbers.size() - 1;
            break;
        }
        default:
            // Reading goes on at the byte after the key, taken as the next record's type byte.
            break;  // unknown record: nothing follows its key
        }
    }
    return lists;
}

QByteArray PrefsFile::Serialize(const PrefsLists& lists)
{
    RecordWriter writer;
    for (const auto& entry : lists.Booleans) {
        writer.header(BooleanRecord, entry.scrambled, entry.key);
        writer.out += char(entry.value ? 1 : 0);
    }
    for (const auto& entry : lists.Strings)
        writer.text(entry.scrambled, entry.key, entry.value);
    for (const auto& entry : lists.Colors) {
        writer.header(ColorRecord, entry.scrambled, entry.key);
        for (qsizetype i = 0; i < 3; ++i)
            writer.out += char(i < entry.value.size() ? entry.value[i].unicode() & 0xFF : 0);
    }
    for (const auto& entry : lists.Numbers) {
        const NumberFields fields = FieldsOfNumber(entry.value);
        writer.header(NumberRecord, entry.scrambled, entry.key);
        AppendBigEndian<qint32>(writer.out, fields.whole);
        AppendBigEndian<qint32>(writer.out, fields.fraction);
        // Written right after its number record with the same key and flag, which is what Parse's
        // pairing needs. The shortest text is ASCII, so Latin-1 conversion keeps it intact.
        if (!fields.exact)
            writer.text(entry.scrambled, entry.key, QString::fromLatin1(ShortestText(entry.value)));
    }
    return writer.out;
}
