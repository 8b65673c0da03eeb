// SPDX-License-Identifier: GPL-3.0-or-later
#include "scheme.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <bitset>
#include <stdexcept>

namespace {

// The sets there are: k of fewest to most films.
struct Offer
{
    int k;
    int fewest;
    int most;
};
constexpr Offer Offers[] = {{2, 2, MaxFilms}, {3, 3, 5}, {4, 4, 4}};

bool isOffered(int k, int n)
{
    for (const Offer &offer : Offers)
        if (k == offer.k && n >= offer.fewest && n <= offer.most)
            return true;
    return false;
}

// "2 of 2 to 9, 3 of 3 to 5, 4 of 4"
QString offers()
{
    QStringList sets;
    for (const Offer &offer : Offers) {
        sets << (offer.most > offer.fewest ? QCoreApplication::translate("scheme", "%1 of %2 to %3").arg(offer.k).arg(offer.fewest).arg(offer.most)
                                           : QCoreApplication::translate("scheme", "%1 of %2").arg(offer.k).arg(offer.fewest));
    }
    return sets.join(QStringLiteral(", "));
}

// A row written as its columns from the first: "1001" has columns 0 and 3 black.
quint16 columns(const char *row)
{
    quint16 bits = 0;
    for (int j = 0; row[j]; ++j)
        if (row[j] == '1')
            bits |= quint16(1u << j);
    return bits;
}

int sideFor(int m)
{
    return m <= 4 ? 2 : 3;
}

Scheme withShape(int k, int n, int m)
{
    Scheme scheme;
    scheme.k = k;
    scheme.n = n;
    scheme.m = m;
    scheme.side = sideFor(m);
    scheme.white.assign(n, 0);
    scheme.black.assign(n, 0);
    return scheme;
}

// The window's two diagonal patterns: the same on both films for white,
// complementary for black; stacked 2 of 4 against 4 of 4.
Scheme twoOfTwo()
{
    Scheme scheme = withShape(2, 2, 4);
    scheme.white = {columns("1001"), columns("1001")};
    scheme.black = {columns("1001"), columns("0110")};
    return scheme;
}

// Every film one black subpixel of n: the same one for white, each its own
// for black, so any two stack to 1 against 2.
Scheme twoOfN(int n)
{
    Scheme scheme = withShape(2, n, n);
    for (int i = 0; i < n; ++i) {
        scheme.white[i] = 1;
        scheme.black[i] = quint16(1u << i);
    }
    return scheme;
}

// The columns are the k-bit vectors, of even weight for white and of odd
// weight for black. Any k − 1 rows hold every (k − 1)-bit vector once in
// both; all k rows have an all-white column only for white.
Scheme kOfK(int k)
{
    Scheme scheme = withShape(k, k, 1 << (k - 1));
    int whiteColumn = 0;
    int blackColumn = 0;
    for (unsigned vector = 0; vector < (1u << k); ++vector) {
        const bool odd = std::bitset<MaxFilms>(vector).count() % 2;
        BasisMatrix &matrix = odd ? scheme.black : scheme.white;
        const int column = odd ? blackColumn++ : whiteColumn++;
        for (int i = 0; i < k; ++i)
            if (vector >> i & 1)
                matrix[i] |= quint16(1u << column);
    }
    return scheme;
}

// Black: n − 2 columns black on every film, then the identity. White: n − 2
// columns white on every film, then the identity's complement. Any two rows
// look alike in both; any three stack to n + 1 for black and n for white.
Scheme threeOfN(int n)
{
    Scheme scheme = withShape(3, n, 2 * n - 2);
    const quint16 shared = quint16((1u << (n - 2)) - 1);
    const quint16 identityColumns = quint16(((1u << n) - 1) << (n - 2));
    for (int i = 0; i < n; ++i) {
        const quint16 own = quint16(1u << (n - 2 + i));
        scheme.black[i] = shared | own;
        scheme.white[i] = identityColumns & ~own;
    }
    return scheme;
}

int orWeight(const BasisMatrix &matrix, const std::vector<int> &rows)
{
    quint16 stack = 0;
    for (int i : rows)
        stack |= matrix[i];
    return int(std::bitset<16>(stack).count());
}

} // namespace

Scheme thresholdScheme(int k, int n)
{
    if (!isOffered(k, n))
        throw std::invalid_argument(QCoreApplication::translate("scheme", "There is no %1 of %2 set; Velunor makes these sets: %3")
                                        .arg(k)
                                        .arg(n)
                                        .arg(offers())
                                        .toStdString());
    if (k == 2)
        return n == 2 ? twoOfTwo() : twoOfN(n);
    // 3 of 3 from the even and odd vectors, as strong as 3 of n would be
    return k == n ? kOfK(k) : threeOfN(n);
}

StackWeights stackWeights(const Scheme &scheme, const std::vector<int> &films)
{
    if (films.empty())
        throw std::invalid_argument("A stack has at least one film");
    std::bitset<MaxFilms> seen;
    for (int i : films) {
        if (i < 0 || i >= scheme.n)
            throw std::invalid_argument(
                QCoreApplication::translate("scheme", "A set of %1 films has no film number %2").arg(scheme.n).arg(i).toStdString());
        if (seen[i])
            throw std::invalid_argument(QCoreApplication::translate("scheme", "Film number %1 is stacked twice").arg(i).toStdString());
        seen[i] = true;
    }
    return {orWeight(scheme.white, films), orWeight(scheme.black, films)};
}

CoveredRows coveredRows(bool secretBlack, bool cover1Black, bool cover2Black)
{
    // Each film's weight follows its own cover (2 or 3 of 4); for a white
    // secret pixel film 2 leaves one subpixel white that film 1 left white
    // too (3 of 4 stacked), for a black one it covers all film 1 left white.
    // Indexed by secret, cover 1 and cover 2, each 0 for white, 1 for black.
    static const char *const Rows[2][2][2][2] = {
        {{{"1100", "1010"}, {"1100", "1110"}}, {{"1110", "1100"}, {"1110", "1110"}}},
        {{{"1100", "0011"}, {"1100", "0111"}}, {{"1110", "0011"}, {"1110", "0111"}}},
    };
    const char *const *rows = Rows[secretBlack][cover1Black][cover2Black];
    return {columns(rows[0]), columns(rows[1])};
}
