// SPDX-License-Identifier: GPL-3.0-or-later
#include "films.h"

#include "reveal.h"
#include "scheme.h"
#include "sharestack.h"

#include <QCoreApplication>
#include <algorithm>
#include <stdexcept>

namespace {

QString setNamed(const FilmOfSet &film)
{
    return film.covered ? QCoreApplication::translate("films", "a covered pair") : QCoreApplication::translate("films", "a %1-of-%2 set").arg(film.k).arg(film.n);
}

bool sameSet(const FilmOfSet &a, const FilmOfSet &b)
{
    return a.set == b.set && a.k == b.k && a.n == b.n && a.covered == b.covered;
}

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

} // namespace

bool anyFilm(const QList<ShareFile> &shares)
{
    return std::any_of(shares.begin(), shares.end(), [](const ShareFile &share) { return share.kind == ShareKind::Film; });
}

Films filmsOfOneSet(const QList<ShareFile> &shares, const QStringList &names)
{
    const auto isFilm = [](const ShareFile &share) { return share.kind == ShareKind::Film; };
    const int reference = int(std::find_if(shares.begin(), shares.end(), isFilm) - shares.begin());
    const ShareFile &first = shares[reference];
    QList<int> seen;
    for (int index = 0; index < shares.size(); ++index) {
        const ShareFile &share = shares[index];
        const QString &name = names[index];
        if (!isFilm(share))
            throw FileError(name, QCoreApplication::translate("films", "it is no film of a set, but %1 is: films stack only with films of their own set")
                                      .arg(names[reference]));
        if (!sameSet(share.film, first.film))
            throw FileError(name, QCoreApplication::translate("films", "it is a film of %1 %2, but %3 is of %4 %5: films stack only with films of their own set")
                                      .arg(setNamed(share.film), share.film.set, names[reference], setNamed(first.film), first.film.set));
        if (seen.contains(share.film.number))
            throw FileError(name, QCoreApplication::translate("films", "it is film %1 again: each film of a set counts once").arg(share.film.number));
        if (share.pixels.width() != first.pixels.width() || share.pixels.height() != first.pixels.height())
            throw FileError(name, QCoreApplication::translate("films", "it is %1 × %2 pixels, but %3 is %4 × %5")
                                      .arg(share.pixels.width()).arg(share.pixels.height()).arg(names[reference])
                                      .arg(first.pixels.width()).arg(first.pixels.height()));
        seen << share.film.number;
    }
    return {shares, names};
}

QString filmsNamed(const Films &films)
{
    QStringList numbers;
    for (const ShareFile &film : films.films)
        numbers << QString::number(film.film.number);
    return QCoreApplication::translate("films", "films %1 of %2").arg(numbers.join(QStringLiteral(", ")), setNamed(films.films.constFirst().film));
}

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
    if (set.covered)
        return revealCoveredFilms(pixels[0], pixels[1]);
    return revealFilms(thresholdScheme(set.k, set.n), numbersFromZero(films), pixels);
}
