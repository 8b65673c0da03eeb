// SPDX-License-Identifier: GPL-3.0-or-later
#include "storedform.h"

#include "patterns.h"

#include <QByteArray>
#include <QtEndian>
#include <stdexcept>

namespace {

// Its 7 letters also fix the byte in front of them, so the stored form begins with a byte of value
// 7 and then this name.
const QByteArray ClassName = "TBitmap";

// 400 pixels fill 50 bytes, so each row ends in 2 bytes of padding.
constexpr int RowBytes = 52;            // 400 bits padded to a multiple of 32
constexpr int PixelOffset = 62;         // file header, info header and two colours
constexpr int BmpSize = PixelOffset + RowBytes * KeyShareHeight; // 10462

// How a header field's value reads to a person.
enum class Shown { Unsigned, Signed, Letters };

// One little-endian header field: where it starts, its size of 2 or 4 bytes, and the single value
// it may have. checkHeader and storeKeyShare both walk the same table of these, so changing an
// entry changes what is accepted and what is written together.
struct HeaderField
{
    int offset;
    int size;
    const char *name;
    quint32 value;
    Shown shown;
};

// Every header value of the BMP, the two colours included (blue, green, red, 0).
const HeaderField Header[] = {
    {0, 2, "signature", 'B' | 'M' << 8, Shown::Letters},
    {2, 4, "file size", BmpSize, Shown::Unsigned},
    {6, 4, "reserved", 0, Shown::Unsigned},
    {10, 4, "offset of the pixel data", PixelOffset, Shown::Unsigned},
    {14, 4, "info header size", 40, Shown::Unsigned},
    {18, 4, "width", KeyShareWidth, Shown::Signed},
    {22, 4, "height", KeyShareHeight, Shown::Signed},
    {26, 2, "planes", 1, Shown::Unsigned},
    {28, 2, "bits per pixel", 1, Shown::Unsigned},
    {30, 4, "compression", 0, Shown::Unsigned},
    {34, 4, "size of the pixel data", RowBytes * KeyShareHeight, Shown::Unsigned},
    {38, 4, "horizontal resolution", 2835, Shown::Signed},
    {42, 4, "vertical resolution", 2835, Shown::Signed},
    {46, 4, "colours used", 2, Shown::Unsigned},
    {50, 4, "important colours", 2, Shown::Unsigned},
    {54, 4, "colour 0 (white)", 0x00FFFFFF, Shown::Unsigned},
    {58, 4, "colour 1 (black)", 0x00000000, Shown::Unsigned},
};

// At most this many characters of a wrong class name are shown.
constexpr int ShownNameLength = 32;

// Bytes from a file as text a message can show: printable ASCII as it is,
// every other byte as "?", and no more than `limit` of them.
QString printable(const QByteArray &bytes, int limit = ShownNameLength)
{
    // Where char is signed, bytes from 0x80 up are negative and fail the first comparison; where
    // it is unsigned, they fail the second. Both ways they become "?".
    QString text;
    for (const char byte : bytes.left(limit))
        text += byte >= 0x20 && byte < 0x7F ? QLatin1Char(byte) : QLatin1Char('?');
    return bytes.size() > limit ? text + QStringLiteral("…") : text;
}

// Any size but 2 is read as 4 bytes. There is no bounds check here: the caller makes sure that the
// field lies within the data.
quint32 readField(const char *at, int size)
{
    return size == 2 ? qFromLittleEndian<quint16>(at) : qFromLittleEndian<quint32>(at);
}

void writeField(char *at, int size, quint32 value)
{
    if (size == 2)
        qToLittleEndian<quint16>(quint16(value), at);
    else
        qToLittleEndian<quint32>(value, at);
}

QString shownValue(quint32 value, Shown shown)
{
    switch (shown) {
    // A height field of 0xFFFFFF38 is shown as -200, not as 4294967096.
    case Shown::Signed:
        return QString::number(qint32(value));
    case Shown::Letters: {
        // The field is little-endian, so the first letter is in the low byte: 0x4D42 gives "BM".
        const char letters[] = {char(value & 0xFF), char(value >> 8 & 0xFF)};
        return printable(QByteArray(letters, 2));
    }
    case Shown::Unsigned:
        break;
    }
    return QString::number(value);
}

// Each refusal of stored data ends here, which gives them one exception type and one opening. As
// it does not return, the code after a failed check may rely on the condition it tested.
[[noreturn]] void reject(const QString &why)
{
    throw std::runtime_error(QStringLiteral("The key share cannot be loaded: %1").arg(why).toStdString());
}

// The BMP inside the stored form, after its class name and byte count.
QByteArray unwrap(const QByteArray &stored)
{
    if (stored.isEmpty())
        reject(QStringLiteral("it is empty"));
    // Without quint8 a length byte from 0x80 up could turn negative where char is signed.
    const int nameLength = quint8(stored[0]);
    // mid() stops at the end of the data, so a name that is cut short comes out shorter and fails
    // the comparison.
    const QByteArray name = stored.mid(1, nameLength);
    if (name != ClassName)
        reject(QStringLiteral("its class name is \"%1\", not \"TBitmap\"").arg(printable(name)));
    const int countAt = 1 + nameLength;
    if (stored.size() < countAt + 4)
        reject(QStringLiteral("it is truncated before its byte count"));
    const quint32 count = qFromLittleEndian<quint32>(stored.constData() + countAt);
    // For a share of 400 × 200 the whole is 10474 bytes: 10474 - 8 - 4 leaves 10462, which the
    // count must equal. The check above keeps this from going negative.
    const qint64 following = stored.size() - countAt - 4;
    if (count > following)
        reject(QStringLiteral("it is truncated: its byte count is %1, but only %2 bytes follow").arg(count).arg(following));
    if (count < following)
        reject(QStringLiteral("its byte count %1 disagrees with the %2 bytes that follow").arg(count).arg(following));
    return stored.mid(countAt + 4);
}

// The first size check keeps the field reads inside the data. The exact size is compared last, so
// that a bitmap of another width is refused by the name of that field and not just by its length.
void checkHeader(const QByteArray &bmp)
{
    if (bmp.size() < PixelOffset)
        reject(QStringLiteral("its bitmap is truncated: %1 bytes").arg(bmp.size()));
    for (const HeaderField &field : Header) {
        const quint32 value = readField(bmp.constData() + field.offset, field.size);
        if (value != field.value)
            reject(QStringLiteral("its bitmap's %1 is %2, not %3")
                       .arg(QLatin1String(field.name), shownValue(value, field.shown), shownValue(field.value, field.shown)));
    }
    if (bmp.size() != BmpSize)
        reject(QStringLiteral("its bitmap has %1 bytes, not %2").arg(bmp.size()).arg(BmpSize));
}

// Reads without bounds checks, so checkHeader must have accepted the bitmap first.
MonoRaster decodePixels(const QByteArray &bmp)
{
    MonoRaster share(KeyShareWidth, KeyShareHeight);
    for (int y = 0; y < KeyShareHeight; ++y) {
        // Rows are stored bottom-up: y = 0 is the last one, at byte 62 + 199 * 52 = 10410. Within
        // a row the leftmost pixel is the highest bit of its byte, so x = 10 is bit 5 of byte 1.
        const char *row = bmp.constData() + PixelOffset + (KeyShareHeight - 1 - y) * RowBytes;
        for (int x = 0; x < KeyShareWidth; ++x)
            if ((quint8(row[x / 8]) >> (7 - x % 8)) & 1)
                share.setPixel(x, y, MonoRaster::Black);
        // The bytes that pad a row to 32 bits are 0, so that the stored form round-trips.
        for (int padding = KeyShareWidth / 8; padding < RowBytes; ++padding)
            if (row[padding] != 0)
                reject(QStringLiteral("its row %1 has padding bits that are not 0").arg(y));
    }
    return share;
}

void checkBlocks(const MonoRaster &share)
{
    // A negative x means that no strange block was found.
    const QPoint strange = firstStrangeBlock(share);
    if (strange.x() >= 0)
        reject(QStringLiteral("its block at (%1, %2) is neither pattern").arg(strange.x()).arg(strange.y()));
}

} // namespace

MonoRaster loadKeyShare(const QByteArray &stored)
{
    // The order matters: unwrap yields exactly the counted bytes, checkHeader proves their size
    // and layout, and only then can decodePixels index into them.
    const QByteArray bmp = unwrap(stored);
    checkHeader(bmp);
    MonoRaster share = decodePixels(bmp);
    checkBlocks(share);
    return share;
}

// Looks at the first 8 bytes only, so data that passes can still be refused by loadKeyShare.
bool isStoredForm(const QByteArray &data)
{
    return data.startsWith(char(ClassName.size()) + ClassName);
}

QByteArray storeKeyShare(const MonoRaster &share)
{
    // A wrong size is the caller's mistake, not bad data, hence std::invalid_argument, which a
    // handler for std::runtime_error does not catch.
    if (share.width() != KeyShareWidth || share.height() != KeyShareHeight)
        throw std::invalid_argument("A key share is 400 × 200 pixels");
    // Starting from zeros leaves every pixel white and the row padding 0, as decodePixels demands,
    // so the loops below only have to set black bits.
    QByteArray bmp(BmpSize, '\0');
    for (const HeaderField &field : Header)
        writeField(bmp.data() + field.offset, field.size, field.value);
    for (int y = 0; y < KeyShareHeight; ++y) {
        char *row = bmp.data() + PixelOffset + (KeyShareHeight - 1 - y) * RowBytes;
        for (int x = 0; x < KeyShareWidth; ++x)
            if (share.isBlack(x, y))
                row[x / 8] = char(quint8(row[x / 8]) | 0x80 >> (x % 8));
    }
    // The count covers the bitmap alone, not the name or itself: 10462 is written as the bytes DE
    // 28 00 00.
    QByteArray count(4, '\0');
    qToLittleEndian<quint32>(quint32(bmp.size()), count.data());
    return char(ClassName.size()) + ClassName + count + bmp;
}
