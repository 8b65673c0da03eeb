// SPDX-License-Identifier: GPL-3.0-or-later
#include "command.h"
#include "commands.h"
#include "coveredfilms.h"
#include "deal.h"
#include "fingerprint.h"
#include "inputs.h"
#include "keygenerator.h"
#include "randomgrid.h"
#include "scheme.h"
#include "sharefile.h"

#include <QCoreApplication>
#include <QImage>
#include <QRegularExpression>
#include <QSize>

namespace {

// A set is as many blocks as the window's key share has: 200 × 100.
const QSize DefaultBlocks(200, 100);

// Refuses text such as "2.5", an empty value or a number too large for an int; which numbers make
// sense is left to the callers.
int wholeNumber(const Command &command, const QString &option)
{
    bool valid = false;
    const int value = command.value(option).toInt(&valid);
    if (!valid)
        throw UsageError(QCoreApplication::translate("dealcommand", "--%1 takes a whole number, not '%2'").arg(option, command.value(option)));
    return value;
}

// The scheme for --k and --n; a covered pair uses its own 2 × 2 blocks.
Scheme schemeFor(const Command &command, bool covered)
{
    // Neither number has a default here: giving only one of them is refused like giving none.
    if (!command.isSet(QStringLiteral("k")) || !command.isSet(QStringLiteral("n")))
        throw UsageError(QCoreApplication::translate("dealcommand", "give the set as --k K --n N: N films, any K of which show the secret"));
    const int k = wholeNumber(command, QStringLiteral("k"));
    const int n = wholeNumber(command, QStringLiteral("n"));
    // Checked before the scheme is built, so 2 of 3 with --covers gets this message although it
    // may be a valid set without covers.
    if (covered && (k != 2 || n != 2))
        throw UsageError(QCoreApplication::translate("dealcommand", "--covers makes a pair of films: --k 2 --n 2, not %1 of %2").arg(k).arg(n));
    try {
        // A set that cannot be built is the command line's fault, so the exception is turned into
        // a UsageError and ends with status 2.
        return thresholdScheme(k, n);
    } catch (const std::invalid_argument &error) {
        // The message is shown after "velunor-shares: ", so its capital is lowered. Writing to
        // why[0] relies on the message not being empty.
        QString why = QString::fromUtf8(error.what());
        why[0] = why[0].toLower();
        throw UsageError(why);
    }
}

// --size in pixels, a whole number of blocks; by default 200 × 100 blocks.
QSize filmSize(const Command &command, int side)
{
    // The default is counted in blocks, so the films grow with the block: a side of 2 gives 400 ×
    // 200 pixels, and a random grid's side of 1 gives 200 × 100.
    if (!command.isSet(QStringLiteral("size")))
        return DefaultBlocks * side;
    const QString text = command.value(QStringLiteral("size"));
    const QRegularExpressionMatch match = QRegularExpression(QStringLiteral("^(\\d{1,6})x(\\d{1,6})$")).match(text);
    // Text that does not match leaves a size of -1 by -1, which fits() refuses, so bad syntax and
    // bad sizes share one message.
    const QSize size = match.hasMatch() ? QSize(match.captured(1).toInt(), match.captured(2).toInt()) : QSize();
    // Each side must hold whole blocks: with blocks of 3, 402 pixels pass and 400 do not, since
    // 400 leaves a remainder of 1.
    const auto fits = [side](int pixels) { return pixels >= MinShareSide && pixels <= MaxShareSide && pixels % side == 0; };
    if (!fits(size.width()) || !fits(size.height()))
        throw UsageError(QCoreApplication::translate("dealcommand", "--size takes WIDTHxHEIGHT in pixels from %1 to %2, each a multiple of the set's "
                                                                    "blocks of %3 × %3, not '%4'")
                             .arg(MinShareSide).arg(MaxShareSide).arg(side).arg(text));
    return size;
}

QStringList coverFiles(const Command &command)
{
    if (!command.isSet(QStringLiteral("covers")))
        return {};
    const QStringList files = command.value(QStringLiteral("covers")).split(',');
    // A trailing comma, as in "A,", splits into a name and an empty string and is refused. The
    // split is at every comma, so a picture whose name holds one cannot be given.
    if (files.size() != 2 || files.contains(QString()))
        throw UsageError(QCoreApplication::translate("dealcommand", "--covers takes a picture for each of the two films, A,B, not '%1'")
                             .arg(command.value(QStringLiteral("covers"))));
    return files;
}

// A random grid's set: --k K --n K, K from 2 to MaxRandomGridFilms, a film
// pixel a secret pixel.
Scheme randomGridSet(const Command &command)
{
    if (!command.isSet(QStringLiteral("k")) || !command.isSet(QStringLiteral("n")))
        throw UsageError(QCoreApplication::translate("dealcommand", "give the set as --k K --n N: N films, any K of which show the secret"));
    const int k = wholeNumber(command, QStringLiteral("k"));
    const int n = wholeNumber(command, QStringLiteral("n"));
    // All films are needed to show the secret, so 3 of 3 passes this first test while 2 of 3 is
    // refused.
    if (k != n || k < 2 || k > MaxRandomGridFilms)
        throw UsageError(QCoreApplication::translate("dealcommand", "a random grid deals sets of 2 to %1 films that all show the secret together: "
                                                                    "--k K --n K, not %2 of %3")
                             .arg(MaxRandomGridFilms).arg(k).arg(n));
    // Only k, n and side are filled in, which is all that dealCommand reads for a random grid;
    // this set never reaches dealFilms. A side of 1 lets filmSize take any size within the limits.
    Scheme set;
    set.k = k;
    set.n = n;
    set.side = 1;
    return set;
}

std::vector<MonoRaster> dealtRandomGrid(const Command &command, int k, const QSize &size)
{
    // The block side of 1 passed here must agree with the side that randomGridSet gives, as size
    // was checked against that one.
    const QList<MonoRaster> films = randomGridFilms(secretMessage(command, size, 1), k);
    // Copied into a vector so that both ways of dealing hand dealCommand the same type.
    return {films.begin(), films.end()};
}

std::vector<MonoRaster> dealt(const Command &command, const Scheme &scheme, const QStringList &covers, const QSize &size)
{
    const MonoRaster secret = secretMessage(command, size, scheme.side);
    if (covers.isEmpty())
        return dealFilms(scheme, secret);
    // The covers are asked for at the size in blocks, not pixels: a film of 400 × 200 with blocks
    // of 2 × 2 has 200 × 100 of them.
    const QSize blocks = size / CoveredSide;
    const auto films = dealCoveredFilms(secret, coverGreys(command, covers[0], blocks), coverGreys(command, covers[1], blocks));
    return {films[0], films[1]};
}

} // namespace

// Checks everything the command line can get wrong before dealing, then deals all films in memory
// and writes them together. The order of the checks matters: the covers and the grid choose the
// scheme, the scheme's block side decides which sizes are allowed, and its n decides how many file
// names there are.
int dealCommand(const QStringList &arguments)
{
    Command command(QT_TRANSLATE_NOOP("synopsis", "deal --k K --n N (--text TEXT | --text-file FILE | --picture FILE) -o FILM.png "
                                   "[--covers A,B] [--grid blocks|random] [--size WxH] [--pixel-mm MM] [--text-size PX] [--cut] [--dither KIND] "
                                   "[--no-levels] [--invert] [--force]"),
                    QCoreApplication::translate("dealcommand", "Deals a secret onto a set of N films, any K of which, stacked, show it, and fewer "
                                                               "nothing: FILM-1.png to FILM-N.png. With --covers each film of a pair shows a picture "
                                                               "of its own."));
    QCommandLineParser &parser = command.parser();
    parser.addOption({QStringLiteral("k"), QCoreApplication::translate("dealcommand", "How many films, stacked, show the secret."), QCoreApplication::translate("placeholder", "K")});
    parser.addOption({QStringLiteral("n"), QCoreApplication::translate("dealcommand", "How many films the set has."), QCoreApplication::translate("placeholder", "N")});
    addSecretOptions(command);
    command.addOutputOption();
    parser.addOption({QStringLiteral("covers"), QCoreApplication::translate("dealcommand", "The pictures that the two films of a pair show, one each."),
                      QCoreApplication::translate("placeholder", "A,B")});
    parser.addOption({QStringLiteral("size"), QCoreApplication::translate("dealcommand", "The films' size in pixels (default 200 × 100 blocks)."), QCoreApplication::translate("placeholder", "WxH")});
    command.addPixelMmOption();
    addGridOption(command);
    if (!command.parse(arguments, 0, 0))
        return 0;
    const QString output = command.output({QStringLiteral("png")});
    const QStringList covers = coverFiles(command);
    const bool randomGrid = randomGridAsked(command);
    if (randomGrid && !covers.isEmpty())
        throw UsageError(QCoreApplication::translate("dealcommand", "--covers makes films of blocks; a random grid has no covers"));
    // Both branches give k, n and the block side, so the size, the file names and the film data
    // below need not know which kind was chosen.
    const Scheme scheme = randomGrid ? randomGridSet(command) : schemeFor(command, !covers.isEmpty());
    const QSize size = filmSize(command, scheme.side);
    checkSecretOptions(command, !covers.isEmpty());
    // Only an absent --pixel-mm gets the random grid's default; a given value goes through
    // pixelMm() and its limits for both kinds.
    const double pixelMm = randomGrid && !command.isSet(QStringLiteral("pixel-mm")) ? DefaultRandomGridPixelMm : command.pixelMm();
    const QStringList outputs = numberedFiles(output, scheme.n);
    // Every numbered name is compared with the secret's files and the covers, because FILM-1.png
    // may be an input even where the name given to -o is not. This holds under --force too.
    for (const QString &file : outputs)
        checkNotAnInput(file, secretFiles(command) + covers);
    command.checkNewOutputs(outputs);

    const std::vector<MonoRaster> films = randomGrid ? dealtRandomGrid(command, scheme.k, size) : dealt(command, scheme, covers, size);
    // Made once, outside the loop, so that all films of this run carry the same set fingerprint; a
    // call for each film would break the set apart.
    const QString set = newSetFingerprint();
    QList<QPair<QString, ShareFile>> files;
    // Films are numbered from 1, as in their file names, while films and outputs are indexed from
    // 0: film 1 is films[0] and goes to outputs[0].
    for (int number = 1; number <= scheme.n; ++number) {
        // The inner braces record the film's place: its number, k, n, whether it has a cover, and
        // the set. For the first film of a plain 2 of 3 that is 1, 2, 3, false and the
        // fingerprint.
        ShareFile film{films[std::size_t(number - 1)], ShareKind::Film, pixelMm, {number, scheme.k, scheme.n, !covers.isEmpty(), set}};
        film.randomGrid = randomGrid;
        files.append({outputs[number - 1], film});
    }
    // Called once with the whole list, after every film is ready, rather than film by film inside
    // the loop.
    writeShareFiles(files, command.existing());
    say(covers.isEmpty() ? QCoreApplication::translate("dealcommand", "%1 films, any %2 of which show the secret: set %3").arg(scheme.n).arg(scheme.k).arg(set)
                         : QCoreApplication::translate("dealcommand", "2 films that each show their own picture, and stacked the secret: set %1").arg(set));
    return 0;
}
