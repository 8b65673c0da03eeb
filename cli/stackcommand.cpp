// SPDX-License-Identifier: GPL-3.0-or-later
#include "command.h"
#include "commands.h"
#include "films.h"
#include "fingerprint.h"
#include "inputs.h"
#include "keyreuse.h"
#include "monopicture.h"
#include "randomgrid.h"
#include "sharefile.h"
#include "sharestack.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QSize>
#include <cmath>

namespace {

// How far the secret must stand out of the stack, as stackContrast
// measures it, to be seen clearly or at all.
constexpr double ClearContrast = 0.2;
// Applied to both signs: from 0.05 up to 0.2 the secret shows faintly, at -0.05 or below it shows
// in negative, and between -0.05 and 0.05 nothing can be read.
constexpr double FaintContrast = 0.05;

// Takes two whole numbers with a comma and no spaces: "3,-2" gives x 3 and y -2. At most five
// digits each keep the values within 99999 either way, so toInt cannot overflow.
QPoint parseOffset(const QString &text)
{
    const QRegularExpressionMatch match = QRegularExpression(QStringLiteral("^(-?\\d{1,5}),(-?\\d{1,5})$")).match(text);
    if (!match.hasMatch())
        throw UsageError(QCoreApplication::translate("stackcommand", "--offset takes DX,DY in pixels, not '%1'").arg(text));
    return {match.captured(1).toInt(), match.captured(2).toInt()};
}

// What the two shares hide together, in words.
QString hiddenPicture(const ShareFile &a, const ShareFile &b)
{
    // Two share 2s of one key have the key share in common, so what remains between them is where
    // their secrets differ.
    if (a.kind == ShareKind::Share2 && b.kind == ShareKind::Share2)
        return QCoreApplication::translate("stackcommand", "where their two secrets differ");
    // Two known and different kinds are a key share and its share 2. A pair with an unknown kind
    // falls through to the vaguer wording below.
    if (a.kind != ShareKind::Unknown && b.kind != ShareKind::Unknown && a.kind != b.kind)
        return QCoreApplication::translate("stackcommand", "the secret");
    return QCoreApplication::translate("stackcommand", "what the two shares hide together");
}

// How clearly the stack shows it at that offset.
QString howItShows(const ShareFile &a, const ShareFile &b, QPoint offset)
{
    // The size of b stands for both shares, since whatTheStackShows has already turned away pairs
    // of different sizes.
    const QSize size(b.pixels.width(), b.pixels.height());
    // Must come before the contrast is measured, as no pixels would lie over each other: at a
    // width of 400, an offset of 399 leaves one column and 400 leaves none.
    if (std::abs(offset.x()) >= size.width() || std::abs(offset.y()) >= size.height())
        return QCoreApplication::translate("stackcommand", "the shares do not overlap at that offset, so the stack shows nothing of it");
    // The measure for random grids is used only when both shares are of that kind.
    const double contrast = a.randomGrid && b.randomGrid ? randomGridContrast(a.pixels, b.pixels, offset) : stackContrast(a.pixels, b.pixels, offset);
    if (contrast >= ClearContrast)
        return QCoreApplication::translate("stackcommand", "the stack shows it");
    if (contrast >= FaintContrast)
        return QCoreApplication::translate("stackcommand", "the stack shows it faintly; it shows clearly where the shares lie exactly on each other");
    // Strong negative values get this wording too: -0.3 is reported like -0.05.
    if (contrast <= -FaintContrast)
        return QCoreApplication::translate("stackcommand", "the stack shows it faintly in negative; it shows clearly where the shares lie exactly on each other");
    return QCoreApplication::translate("stackcommand", "at that offset the stack shows nothing readable; it shows where the shares lie exactly on each other");
}

// What the stack of two shares shows, true of every pair of files.
QString whatTheStackShows(const ShareFile &a, const ShareFile &b, QPoint offset)
{
    // Shares that belong together have the same fingerprint although their pixels differ, so it
    // tells the key and not the single share.
    const QString key = fingerprint(a.pixels);
    if (a.pixels.width() != b.pixels.width() || a.pixels.height() != b.pixels.height() || key != fingerprint(b.pixels))
        return QCoreApplication::translate("stackcommand", "The shares belong to different keys (%1 and %2): the stack shows nothing but noise.")
            .arg(key, fingerprint(b.pixels));
    // Has to precede hiddenPicture, which goes by the kinds alone and would say that two copies of
    // one share 2 hide where their secrets differ.
    if (a.pixels == b.pixels)
        return QCoreApplication::translate("stackcommand", "The two shares are the same (%1): they hide nothing together, and the stack shows nothing but noise.")
            .arg(key);
    const QString hidden = hiddenPicture(a, b);
    QString line = QCoreApplication::translate("stackcommand", "Two shares of the key %1 hide %2: %3.").arg(key, hidden, howItShows(a, b, offset));
    // Here the fingerprints agree and the pixels do not, so one key was used for two different
    // pictures.
    if (a.kind == ShareKind::Share2 && b.kind == ShareKind::Share2)
        line += keyReuseLeak();
    return line;
}

// What the stack of films of one set shows.
QString whatTheFilmsShow(const Films &films)
{
    return showTheSecret(films) ? QCoreApplication::translate("stackcommand", "%1: the secret shows").arg(filmsNamed(films))
                                : QCoreApplication::translate("stackcommand", "%1: too few, it shows nothing").arg(filmsNamed(films));
}

} // namespace

// Stacks either films of one set or exactly two other shares. In both branches the picture is
// written before the message is said, so a failed write leaves no message about a stack that is
// not there.
int stackCommand(const QStringList &arguments)
{
    Command command(QT_TRANSLATE_NOOP("synopsis", "stack A B [C ...] -o FILE [--offset DX,DY] [--force]"),
                    QCoreApplication::translate("stackcommand", "Lays share B over share A as clear film over a print: a pixel is black where either is. "
                                                                "Films of a set stack any number at a time."));
    command.addOutputOption();
    command.parser().addOption({QStringLiteral("offset"), QCoreApplication::translate("stackcommand", "Shifts B by DX,DY pixels (default 0,0)."),
                                QCoreApplication::translate("placeholder", "DX,DY"), QStringLiteral("0,0")});
    // At least two files and, with -1, no upper limit, because films stack in any number; the
    // limit for other shares is checked below.
    if (!command.parse(arguments, 2, -1))
        return 0;
    const QString output = command.output(ShareExtensions);
    // Read before the shares, so that a mistyped offset is reported without opening them. The
    // default "0,0" passes through here as well.
    const QPoint offset = parseOffset(command.value(QStringLiteral("offset")));
    const QList<ShareFile> shares = readInputShares(command, output);
    if (anyFilm(shares)) {
        // Asks whether the option was given, not for its value, which is "0,0" by default. So an
        // explicit --offset 0,0 is refused with films too.
        if (command.isSet(QStringLiteral("offset")))
            throw UsageError(QCoreApplication::translate("stackcommand", "--offset shifts share B of a key share and its share 2; films of a set stack aligned"));
        const Films films = filmsOfOneSet(shares, command.positional());
        writeMonoPicture(output, stackFilms(films), pixelMmOf(shares.constFirst()), command.existing());
        say(whatTheFilmsShow(films));
        return 0;
    }
    if (shares.size() != 2)
        throw UsageError(QCoreApplication::translate("stackcommand", "only films of a set stack more than two at a time"));
    const ShareFile &a = shares[0];
    const ShareFile &b = shares[1];
    // B is the share that moves, and the picture takes its pixel size from A. Shares of different
    // keys are not refused here; whatTheStackShows then tells that the result is noise.
    writeMonoPicture(output, stackShares(a.pixels, b.pixels, offset), pixelMmOf(a), command.existing());
    say(whatTheStackShows(a, b, offset));
    return 0;
}
