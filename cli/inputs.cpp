// SPDX-License-Identifier: GPL-3.0-or-later
#include "inputs.h"

#include "command.h"
#include "decimals.h"
#include "keyshare.h"
#include "messageraster.h"
#include "picturefile.h"
#include "picturemessage.h"
#include "randomgrid.h"
#include "shareencoder.h"
#include "sharefile.h"
#include "textfile.h"

#include <QCoreApplication>
#include <QImage>
#include <QRect>
#include <QSize>

namespace {

// Declares the command-line options for the key, the kind of grid and the secret, and turns their
// values into key shares, message rasters and cover greys. The add functions register options
// before the command line is parsed; checkSecretOptions then has to run before secretMessage,
// which draws a text or dithers a picture. share2Of joins that message with the key's pixels.
// Wrong usage is thrown as UsageError, a key of the wrong kind as FileError, and a secret that
// does not fit or has nothing black as std::runtime_error.
const QString KeyOption = QStringLiteral("key");
const QString GridOption = QStringLiteral("grid");
const QString TextOption = QStringLiteral("text");
const QString TextFileOption = QStringLiteral("text-file");
const QString PictureOption = QStringLiteral("picture");
const QString DitherOption = QStringLiteral("dither");
const QString NoLevelsOption = QStringLiteral("no-levels");
const QString InvertOption = QStringLiteral("invert");
const QString TextSizeOption = QStringLiteral("text-size");
const QString CutOption = QStringLiteral("cut");

// The options that shape a text secret, and those that shape a picture.
const QStringList TextOptions = {TextSizeOption, CutOption};
// checkSecretOptions refuses options by these two lists and secretOptionGiven searches both, so a
// new option that shapes a secret has to join one of them to be noticed.
const QStringList PictureOptions = {DitherOption, NoLevelsOption, InvertOption};

constexpr int MaxTextPixels = 1000; // a line that fills a 4000-pixel share's message four times over
// 1 << 20 is 1,048,576 bytes, the limit handed to readTextFile.
constexpr qint64 MaxTextFileBytes = 1 << 20;

int textPixels(const Command &command)
{
    return command.isSet(TextSizeOption) ? int(command.number(TextSizeOption, 1, MaxTextPixels)) : MessageTextPixels;
}

// The option is registered with "diffuse" as its default value, so a command without --dither
// takes the first branch. The words are compared exactly, case included.
Dither dither(const Command &command)
{
    const QString name = command.value(DitherOption);
    if (name == QLatin1String("diffuse"))
        return Dither::Diffuse;
    if (name == QLatin1String("ordered"))
        return Dither::Ordered;
    if (name == QLatin1String("threshold"))
        return Dither::Threshold;
    throw UsageError(QCoreApplication::translate("inputs", "--dither takes diffuse, ordered or threshold, not '%1'").arg(name));
}

// Beyond this fraction of black, or of white, a dithered picture shows
// little of its shapes.
constexpr double OneToneFraction = 0.9;

// Warns when the picture, over its own area and not the margins, dithered
// to nearly one tone.
void warnOfOneTone(double black)
{
    // `black` is a fraction from 0 to 1. For example 0.95 is above 0.9 and warns of too much
    // black, 0.05 is below 1 - 0.9 = 0.1 and warns of too little, and 0.5 gives no warning.
    const QString percent = messageDecimal(100 * black, 1);
    if (black > OneToneFraction)
        warn(QCoreApplication::translate("inputs", "the picture dithers to %1 % black, so little of it will show; "
                                                   "a lighter picture or --invert may show more.").arg(percent));
    else if (black < 1 - OneToneFraction)
        warn(QCoreApplication::translate("inputs", "the picture dithers to only %1 % black, so little of it will show; "
                                                   "a darker picture or --invert may show more.").arg(percent));
}

// Levels are stretched unless --no-levels is given, so that option is negated while --invert is
// taken as it is.
Tones tonesAsked(const Command &command)
{
    Tones tones;
    tones.stretchLevels = !command.isSet(NoLevelsOption);
    tones.invert = command.isSet(InvertOption);
    return tones;
}

} // namespace

MonoRaster ditheredPicture(const Command &command, const QString &file, const QSize &messageSize, int margin)
{
    // The callback works out, from the picture's own size, the size it will take up in the
    // message. pictureMessage gets the same message size and margin, so both steps agree on the
    // picture's place.
    const QImage picture = readPicture(file, [&](const QSize &size) { return pictureArea(size, messageSize, margin).size(); });
    const MonoRaster message = pictureMessage(picture, messageSize, margin, dither(command), tonesAsked(command));
    // Measured over the picture's own area, because the white around it would hide the problem: a
    // wholly black picture that covers half the message would count as 0.5 and pass without a
    // warning.
    warnOfOneTone(blackFraction(message, pictureArea(picture.size(), messageSize, margin)));
    return message;
}

// Shares the tone options with ditheredPicture but stops at greys, with no margin and no
// dithering, since the halftone is made later with the covered film.
QImage coverGreys(const Command &command, const QString &file, const QSize &blocks)
{
    const QImage picture = readPicture(file, [&](const QSize &size) { return pictureArea(size, blocks, 0).size(); });
    return pictureGreys(picture, blocks, 0, tonesAsked(command));
}

namespace {

// The largest text size below `pixels` at which the message holds a line of
// the text whole, found by halving, as a line fits at every smaller size
// where it fits at one; 0 where it fits at none.
int largestSizeOfALine(const QString &text, const QSize &messageSize, int pixels)
{
    // A line fits at `fits`, unless that is still 0, and does not fit at `fitsNot`. The caller
    // must already know that `pixels` itself is too large, as it is not tried here. With 15 pixels
    // and a line that fits up to 9, the sizes tried are 7, 11, 9 and 10, and 9 is returned.
    int fits = 0, fitsNot = pixels;
    while (fitsNot - fits > 1) {
        const int size = (fits + fitsNot) / 2;
        (fitText(text, textLayout(messageSize, size)).lines.isEmpty() ? fitsNot : fits) = size;
    }
    return fits;
}

// Draws the text if it fits whole or --cut allows losing its end. Otherwise it throws the most
// helpful of three messages: no line fits at any size, a line fits at a smaller size, which is
// named, or some lines fit and the characters they show are counted.
MonoRaster textSecret(const Command &command, const QSize &messageSize, const QSize &share)
{
    const QString text = command.isSet(TextOption) ? command.value(TextOption) : readTextFile(command.value(TextFileOption), MaxTextFileBytes);
    const int pixels = textPixels(command);
    const TextLayout layout = textLayout(messageSize, pixels);
    const FittedText fitted = fitText(text, layout);
    // With --cut, a text of which not even one line fits gets through here as well; secretMessage
    // then refuses the raster if nothing in it is black.
    if (fitted.whole || command.isSet(CutOption))
        return textMessage(fitted, layout);
    // The search fits the text anew at each size it tries, so it runs only where the message needs
    // its result. Where some lines did fit, the 0 is not looked at.
    const int largest = fitted.lines.isEmpty() ? largestSizeOfALine(text, messageSize, pixels) : 0;
    if (fitted.lines.isEmpty() && largest == 0)
        throw std::runtime_error(QCoreApplication::translate("inputs", "the text does not fit: a share of %1 × %2 pixels holds no whole line of it "
                                                                       "at any size; give a larger key")
                                     .arg(share.width()).arg(share.height()).toStdString());
    if (fitted.lines.isEmpty())
        throw std::runtime_error(QCoreApplication::translate("inputs", "the text does not fit: a share of %1 × %2 pixels holds no whole line of text "
                                                                       "%3 pixels high; a line fits whole at --text-size %4 or smaller")
                                     .arg(share.width()).arg(share.height()).arg(pixels).arg(largest).toStdString());
    // The number of lines goes to translate() itself, which fills %n and picks the plural form;
    // the numbered places are filled by arg() afterwards.
    throw std::runtime_error(QCoreApplication::translate("inputs", "the text does not fit: a share of %1 × %2 pixels shows only its first %3 of %4 characters "
                                                                   "whole (%n line(s) of text %5 pixels high); give a shorter text, a smaller --text-size, "
                                                                   "a larger key, or --cut to cut it there", nullptr, int(fitted.lines.size()))
                                 .arg(share.width()).arg(share.height()).arg(fitted.characters).arg(text.size()).arg(pixels).toStdString());
}

} // namespace

void addKeyOption(Command &command)
{
    command.parser().addOption({KeyOption, QCoreApplication::translate("inputs", "Encodes with the key share in FILE instead of the public built-in one."),
                                QCoreApplication::translate("placeholder", "FILE")});
}

// Serves error messages, so for the built-in key it returns translated words that must not be
// opened as a file.
QString keyName(const Command &command)
{
    return command.isSet(KeyOption) ? command.value(KeyOption) : QCoreApplication::translate("inputs", "the built-in key share");
}

void addGridOption(Command &command)
{
    command.parser().addOption({GridOption, QCoreApplication::translate("inputs", "The kind of films: blocks, a 2 × 2 block a secret pixel "
                                                                              "(default), or random, a random grid of a film pixel a secret "
                                                                              "pixel, whose stack keeps its contrast when the films slip."),
                                QStringLiteral("blocks|random"), QStringLiteral("blocks")});
}

// Checks the word as well as reading it, so a misspelt kind throws instead of counting as blocks.
// Without --grid the default "blocks" gives false.
bool randomGridAsked(const Command &command)
{
    const QString grid = command.value(GridOption);
    if (grid != QLatin1String("blocks") && grid != QLatin1String("random"))
        throw UsageError(QCoreApplication::translate("inputs", "--grid takes blocks or random, not '%1'").arg(grid));
    return grid == QLatin1String("random");
}

void checkGridOfKey(const Command &command, const ShareFile &key, const QString &keyName)
{
    // isSet has to be asked first: without --grid the value is the default "blocks", and a
    // random-grid key would be refused over an option that was not given.
    if (command.isSet(GridOption) && randomGridAsked(command) != key.randomGrid)
        throw FileError(keyName, key.randomGrid ? QCoreApplication::translate("inputs", "it is a random-grid key, and --grid blocks needs a key of 2 × 2 blocks")
                                                : QCoreApplication::translate("inputs", "it is a key of 2 × 2 blocks, and --grid random needs a random-grid "
                                                                                        "key: make one with 'velunor-shares key --grid random'"));
}

// Goes by the ending of the name alone, in upper or lower case.
void requirePng(const QString &output)
{
    if (!output.endsWith(QStringLiteral(".png"), Qt::CaseInsensitive))
        throw UsageError(QCoreApplication::translate("inputs", "a random-grid share is written as PNG, which records that it is one, not as %1").arg(output));
}

MonoRaster share2Of(const Command &command, const ShareFile &key)
{
    const QSize size(key.pixels.width(), key.pixels.height());
    // A random grid spends one film pixel on a secret pixel, hence side 1, while blocks use the
    // default side of 2. A 200 × 100 random-grid key and a 400 × 200 key of blocks therefore both
    // take a message of 200 × 100.
    if (key.randomGrid)
        return encodeRandomGrid(key.pixels, secretMessage(command, size, 1));
    return encodeShare(key.pixels, secretMessage(command, size));
}

QStringList keyFile(const Command &command)
{
    return command.isSet(KeyOption) ? QStringList{command.value(KeyOption)} : QStringList();
}

ShareFile keyShare(const Command &command)
{
    if (command.isSet(KeyOption))
        return readKeyShareFile(command.value(KeyOption));
    // The built-in key is public, so whoever has it can read a share 2 made with it. That is why
    // this path warns and a key from a file does not.
    warnPublicKey();
    ShareFile key;
    key.pixels = shippedKeyShare();
    key.kind = ShareKind::Key;
    return key;
}

void addSecretOptions(Command &command)
{
    QCommandLineParser &parser = command.parser();
    parser.addOption({TextOption, QCoreApplication::translate("inputs", "The secret is TEXT."), QCoreApplication::translate("placeholder", "TEXT")});
    parser.addOption({TextFileOption, QCoreApplication::translate("inputs", "The secret is the text in FILE (UTF-8)."), QCoreApplication::translate("placeholder", "FILE")});
    parser.addOption({PictureOption, QCoreApplication::translate("inputs", "The secret is the picture in FILE (PNG, JPEG, GIF, BMP, SVG, ...)."),
                      QCoreApplication::translate("placeholder", "FILE")});
    parser.addOption({DitherOption, QCoreApplication::translate("inputs", "How a picture's greys become black and white: diffuse (default), ordered or threshold."),
                      QCoreApplication::translate("placeholder", "KIND"), QStringLiteral("diffuse")});
    parser.addOption({NoLevelsOption, QCoreApplication::translate("inputs", "Dithers the picture's greys as they are, without first stretching them so that "
                                                                            "its darkest percent is black and its lightest percent white.")});
    parser.addOption({InvertOption, QCoreApplication::translate("inputs", "Swaps black and white in the picture.")});
    parser.addOption({TextSizeOption, QCoreApplication::translate("inputs", "The text's character height in pixels of the message, 15 by default; "
                                                                            "the line pitch grows with it."),
                      QCoreApplication::translate("placeholder", "PX")});
    parser.addOption({CutOption, QCoreApplication::translate("inputs", "Cuts a text that does not fit the share after the last line that shows whole, "
                                                                       "instead of refusing it.")});
}

// --text is left out because its value is the secret itself, not the name of a file that an output
// could replace.
QStringList secretFiles(const Command &command)
{
    QStringList files;
    for (const QString &option : {TextFileOption, PictureOption})
        if (command.isSet(option))
            files << command.value(option);
    return files;
}

// Searches in the order of the list, not of the command line, and returns the name without its
// dashes: with --cut and --picture both given, the result is "picture".
QString secretOptionGiven(const Command &command)
{
    for (const QString &option : QStringList{TextOption, TextFileOption, PictureOption} + TextOptions + PictureOptions)
        if (command.isSet(option))
            return option;
    return {};
}

void checkSecretOptions(const Command &command, bool coverPictures)
{
    // Each isSet counts as 0 or 1, so the sum is the number of secrets given; none is refused just
    // as two or three are.
    if (command.isSet(TextOption) + command.isSet(TextFileOption) + command.isSet(PictureOption) != 1)
        throw UsageError(QCoreApplication::translate("inputs", "give the secret once: --text, --text-file or --picture"));
    // The kind of secret decides which options are refused: the text options for a picture, and
    // for a text all the picture options, or --dither alone where the covers use the others.
    const bool picture = command.isSet(PictureOption);
    // Covers take the picture options but --dither: a covered film is a halftone of its own.
    for (const QString &option : picture ? TextOptions : coverPictures ? QStringList{DitherOption} : PictureOptions)
        if (command.isSet(option))
            throw UsageError(picture ? QCoreApplication::translate("inputs", "--%1 means nothing for a picture secret").arg(option)
                                     : QCoreApplication::translate("inputs", "--%1 means nothing for a text secret").arg(option));
    // Both calls are made for their exceptions only, so that a bad --dither or --text-size is
    // reported before any file is read. The values are worked out again when the message is drawn.
    dither(command);
    textPixels(command);
}

MonoRaster secretMessage(const Command &command, const QSize &shareSize, int side)
{
    // QSize rounds when it divides, so the sides of the share should be multiples of `side`.
    const QSize messageSize = shareSize / side;
    // A random grid's share 2 keeps its key's whole fingerprint border.
    const int margin = side == 1 ? RandomGridBorder : FirstEncoded;
    // A random grid's text is laid out in a message smaller by this shift and then drawn that far
    // right and down, so the shift cannot push it over the far edges. For blocks the shift is 0
    // and the layout alone places the text.
    const int textShift = side == 1 ? RandomGridTextShift : 0;
    MonoRaster message(messageSize.width(), messageSize.height());
    if (command.isSet(PictureOption))
        message = ditheredPicture(command, command.value(PictureOption), messageSize, margin);
    else
        message.blacken(textSecret(command, messageSize - QSize(textShift, textShift), shareSize), QPoint(textShift, textShift));
    // Counting on the finished raster catches an all-white picture and a text of nothing but
    // spaces alike, whichever branch drew it.
    if (message.blackCount() == 0)
        throw std::runtime_error(QCoreApplication::translate("inputs", "the secret is empty: nothing of it is black, so share 2 would "
                                                                       "equal the key share and their stack would show nothing")
                                     .toStdString());
    return message;
}

// Both checks of the output come before the first share is read. The shares keep the order of the
// command line, so share i belongs to positional name i, as filmsOfOneSet needs it.
QList<ShareFile> readInputShares(const Command &command, const QString &output)
{
    checkNotAnInput(output, command.positional());
    command.checkNewOutputs({output});
    QList<ShareFile> shares;
    for (const QString &file : command.positional())
        shares << readShareFile(file);
    return shares;
}

// A size of 0 or less counts as not recorded, the same test that encodeCommand makes on its key.
double pixelMmOf(const ShareFile &share)
{
    return share.pixelMm > 0 ? share.pixelMm : DefaultPixelMm;
}
