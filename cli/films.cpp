// SPDX-License-Identifier: GPL-3.0-or-later
#include "films.h"

#include "randomgrid.h"
#include "reveal.h"
#include "scheme.h"
#include "sharestack.h"

#include <QCoreApplication>
#include <algorithm>
#include <stdexcept>

namespace {

// Checks that loaded shares are films of one set, then names them, stacks them or reveals their
// secret. filmsOfOneSet is the gate: it compares every label with that of the first film, then
// looks at the pixels, and returns a Films that the other functions take to be non-empty and
// consistent. The films and names lists run in parallel, so one index serves both. Random grids,
// covered pairs and k-of-n sets of blocks are handled apart, and the random grid is asked for
// first.
QString setNamed(const ShareFile &share)
{
    const FilmOfSet &film = share.film;
    if (share.randomGrid)
        return QCoreApplication::translate("films", "a random grid of %1").arg(film.n);
    return film.covered ? QCoreApplication::translate("films", "a covered pair") : QCoreApplication::translate("films", "a %1-of-%2 set").arg(film.k).arg(film.n);
}

// Compares labels only, so a copy of a film under another number passes here and is left to
// checkPixelsAreAsLabelled. The film's number is not compared, since it has to differ within a
// set.
bool sameSet(const ShareFile &a, const ShareFile &b)
{
    return a.film.set == b.film.set && a.film.k == b.film.k && a.film.n == b.film.n && a.film.covered == b.film.covered && a.randomGrid == b.randomGrid;
}

// Labels count films from 1 and the scheme counts them from 0: films 1, 3, 4 give 0, 2, 3. The
// order is that of pixelsOf, so entry i of both lists belongs to the same film.
std::vector<int> numbersFromZero(const Films &films)
{
    std::vector<int> numbers;
    for (const ShareFile &film : films.films)
        numbers.push_back(film.film.number - 1);
    return numbers;
}

std::vector<MonoRaster> pixelsOf(const Films &films)
{
    std::vector<MonoRaster> pixels;
    for (const ShareFile &film : films.films)
        pixels.push_back(film.pixels);
    return pixels;
}

// The black pixels a block of the films' stack has, for a white and for a
// black secret pixel, as their numbers say.
std::vector<int> stackedWeights(const Films &films)
{
    const FilmOfSet &set = films.films.constFirst().film;
    // A covered pair is not built from a threshold scheme, so its weights stand here: a block of
    // one film alone has 2 or 3 black pixels, a block of both films stacked has 3 or 4.
    if (set.covered)
        return films.films.size() == 1 ? std::vector<int>{2, 3} : std::vector<int>{3, 4};
    const StackWeights weights = stackWeights(thresholdScheme(set.k, set.n), numbersFromZero(films));
    return {weights.white, weights.black};
}

// Refuses films whose pixels are not those of the films their labels name,
// such as a copy of one film labelled as another: two films of a set never
// hold the same pixels, and films stack to the weights that their numbers
// give. Either would otherwise stack to a secret that is wrong or blank.
void checkPixelsAreAsLabelled(const Films &films)
{
    // Copies are sought first, pair by pair, because this test can name the two files; the test of
    // weights further down only knows that one of them is wrong.
    const QList<ShareFile> &all = films.films;
    for (int i = 0; i < all.size(); ++i)
        for (int j = i + 1; j < all.size(); ++j)
            if (all[i].pixels == all[j].pixels)
                throw FileError(films.names[j], QCoreApplication::translate("films", "it holds the same pixels as %1: it is not film %2 of the set "
                                                                                      "but a copy of film %3")
                                                    .arg(films.names[i]).arg(all[j].film.number).arg(all[i].film.number));
    // A random grid's pixels are of any weight: only a copy shows.
    if (all.constFirst().randomGrid)
        return;
    // Each block of the stack must have one of the two weights, such as 3 or 4 for both films of a
    // covered pair. A block with any other count of black pixels proves that some label is wrong.
    const std::vector<int> weights = stackedWeights(films);
    const int side = blockSide(all.constFirst().film);
    const std::optional<OddBlock> odd = blockOfOtherWeight(stackAligned(pixelsOf(films)), side, weights);
    if (!odd)
        return;
    // Fewer than k films of a threshold set must not tell white from black, so both weights are
    // then equal and the message gives one number instead of two.
    const QString given = weights[0] == weights[1] ? QString::number(weights[0])
                                                   : QCoreApplication::translate("films", "%1 or %2").arg(weights[0]).arg(weights[1]);
    throw std::runtime_error(QCoreApplication::translate("films", "%1 do not stack as the films their labels name: block (%2, %3) of their stack "
                                                                  "has %4 of its %5 pixels black, where those films give %6; one of the "
                                                                  "files is not the film its label says")
                                 .arg(films.names.join(QStringLiteral(", ")))
                                 .arg(odd->at.x()).arg(odd->at.y())
                                 .arg(odd->weight).arg(side * side)
                                 .arg(given)
                                 .toStdString());
}

} // namespace

// One film among other shares is enough for true; filmsOfOneSet then refuses such a mixture and
// names the share that does not belong.
bool anyFilm(const QList<ShareFile> &shares)
{
    return std::any_of(shares.begin(), shares.end(), [](const ShareFile &share) { return share.kind == ShareKind::Film; });
}

// Needs at least one film among the shares, and a name for each share at the same index. Each
// share is tested for kind, set, repeated number and size in that order, and the first failure
// throws.
Films filmsOfOneSet(const QList<ShareFile> &shares, const QStringList &names)
{
    const auto isFilm = [](const ShareFile &share) { return share.kind == ShareKind::Film; };
    // The reference is the first film, not the first share: with a key at index 0 and a film at
    // index 1, the key is refused and the message points to the film.
    const int reference = int(std::find_if(shares.begin(), shares.end(), isFilm) - shares.begin());
    const ShareFile &first = shares[reference];
    QList<int> seen;
    for (int index = 0; index < shares.size(); ++index) {
        const ShareFile &share = shares[index];
        const QString &name = names[index];
        if (!isFilm(share))
            throw FileError(name, QCoreApplication::translate("films", "it is no film of a set, but %1 is: films stack only with films of their own set")
                                      .arg(names[reference]));
        if (!sameSet(share, first))
            throw FileError(name, QCoreApplication::translate("films", "it is a film of %1 %2, but %3 is of %4 %5: films stack only with films of their own set")
                                      .arg(setNamed(share), share.film.set, names[reference], setNamed(first), first.film.set));
        // A film given twice adds nothing to the stack, yet it would count towards k in
        // showTheSecret.
        if (seen.contains(share.film.number))
            throw FileError(name, QCoreApplication::translate("films", "it is film %1 again: each film of a set counts once").arg(share.film.number));
        if (share.pixels.width() != first.pixels.width() || share.pixels.height() != first.pixels.height())
            throw FileError(name, QCoreApplication::translate("films", "it is %1 × %2 pixels, but %3 is %4 × %5")
                                      .arg(share.pixels.width()).arg(share.pixels.height()).arg(names[reference])
                                      .arg(first.pixels.width()).arg(first.pixels.height()));
        seen << share.film.number;
    }
    const Films films{shares, names};
    // Comes after the loop because it reads the weights and the block size from the first film's
    // label on behalf of them all, and lays the films on each other, which needs equal sizes.
    checkPixelsAreAsLabelled(films);
    return films;
}

QString filmsNamed(const Films &films)
{
    QStringList numbers;
    for (const ShareFile &film : films.films)
        numbers << QString::number(film.film.number);
    return QCoreApplication::translate("films", "films %1 of %2").arg(numbers.join(QStringLiteral(", ")), setNamed(films.films.constFirst()));
}

// Comparing the bare number of films with k is enough only because filmsOfOneSet lets in no film
// twice and none of another set.
bool showTheSecret(const Films &films)
{
    return films.films.size() >= films.films.constFirst().film.k;
}

MonoRaster stackFilms(const Films &films)
{
    return stackAligned(pixelsOf(films));
}

MonoRaster revealFromFilms(const Films &films)
{
    const FilmOfSet &set = films.films.constFirst().film;
    if (!showTheSecret(films))
        throw std::runtime_error(QCoreApplication::translate("films", "%1 are too few to reveal the secret: any %2 of its films show it")
                                     .arg(filmsNamed(films)).arg(set.k).toStdString());
    const std::vector<MonoRaster> pixels = pixelsOf(films);
    if (films.films.constFirst().randomGrid)
        return revealRandomGridFilms(pixels);
    // Relies on a covered pair's label having a k of 2, so that the check for too few films has
    // made sure that pixels[1] exists.
    if (set.covered)
        return revealCoveredFilms(pixels[0], pixels[1]);
    return revealFilms(thresholdScheme(set.k, set.n), numbersFromZero(films), pixels);
}
