// SPDX-License-Identifier: GPL-3.0-or-later
#include "command.h"
#include "commands.h"
#include "sharefile.h"
#include "sharestack.h"

#include <QRegularExpression>

namespace {

QPoint parseOffset(const QString &text)
{
    const QRegularExpressionMatch match = QRegularExpression(QStringLiteral("^(-?\\d{1,5}),(-?\\d{1,5})$")).match(text);
    if (!match.hasMatch())
        throw UsageError(QStringLiteral("--offset takes DX,DY in pixels, not '%1'").arg(text));
    return {match.captured(1).toInt(), match.captured(2).toInt()};
}

QString kindName(ShareKind kind)
{
    return kind == ShareKind::Key ? QStringLiteral("key share") : QStringLiteral("share 2");
}

// What the stack of two shares shows, where both files say whose key they hold.
QString whatTheStackShows(const ShareFile &a, const ShareFile &b)
{
    if (a.keyFingerprint.isEmpty() || b.keyFingerprint.isEmpty() || a.kind == ShareKind::Unknown
        || b.kind == ShareKind::Unknown)
        return {};
    if (a.keyFingerprint != b.keyFingerprint)
        return QStringLiteral("The shares belong to different keys (%1 and %2): the stack shows nothing but noise.")
            .arg(a.keyFingerprint, b.keyFingerprint);
    if (a.kind != b.kind)
        return QStringLiteral("A key share and its share 2 (key %1): the stack shows the secret.").arg(a.keyFingerprint);
    if (a.kind == ShareKind::Share2)
        return QStringLiteral("Two shares 2 of one key (%1): the stack shows where their two secrets differ. "
                              "Whoever has both reads that much without the key, so use a key for one secret only.")
            .arg(a.keyFingerprint);
    return QStringLiteral("The same %1 twice (%2): the stack shows nothing but noise.").arg(kindName(a.kind), a.keyFingerprint);
}

double pixelMmOf(const ShareFile &share)
{
    return share.pixelMm > 0 ? share.pixelMm : DefaultPixelMm;
}

} // namespace

int stackCommand(const QStringList &arguments)
{
    Command command(QStringLiteral("stack A B -o FILE [--offset DX,DY]"),
                    QStringLiteral("Lays share B over share A as clear film over a print: a pixel is black where either is."));
    command.addOutputOption();
    command.parser().addOption({QStringLiteral("offset"), QStringLiteral("Shifts B by DX,DY pixels (default 0,0)."),
                                QStringLiteral("DX,DY"), QStringLiteral("0,0")});
    if (!command.parse(arguments, 2))
        return 0;
    const QString output = command.output();
    const QPoint offset = parseOffset(command.value(QStringLiteral("offset")));
    checkNotAnInput(output, command.positional());
    const ShareFile a = readShareFile(command.positional()[0]);
    const ShareFile b = readShareFile(command.positional()[1]);
    writeMonoPicture(output, stackShares(a.pixels, b.pixels, offset), pixelMmOf(a));
    const QString shows = whatTheStackShows(a, b);
    if (!shows.isEmpty())
        say(shows);
    return 0;
}

int revealCommand(const QStringList &arguments)
{
    Command command(QStringLiteral("reveal A B -o FILE"),
                    QStringLiteral("Writes the secret that shares A and B hide, exactly: a pixel for each block, "
                                   "black where the two blocks differ."));
    command.addOutputOption();
    if (!command.parse(arguments, 2))
        return 0;
    const QString output = command.output();
    checkNotAnInput(output, command.positional());
    const ShareFile a = readShareFile(command.positional()[0]);
    const ShareFile b = readShareFile(command.positional()[1]);
    if (a.pixels.width() != b.pixels.width() || a.pixels.height() != b.pixels.height())
        throw FileError(command.positional()[1], QStringLiteral("it is %1 × %2 pixels, but %3 is %4 × %5: only shares of one size hide a secret together")
                                                     .arg(b.pixels.width()).arg(b.pixels.height())
                                                     .arg(command.positional()[0])
                                                     .arg(a.pixels.width()).arg(a.pixels.height()));
    writeMonoPicture(output, revealSecret(a.pixels, b.pixels), 2 * pixelMmOf(a));
    return 0;
}
