// SPDX-License-Identifier: GPL-3.0-or-later
#include "command.h"

#include "keygenerator.h"
#include "sharefile.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSize>
#include <cstdio>

namespace {

// "png", "png or bmp", "pdf, svg or png".
QString alternatives(const QStringList &extensions)
{
    // A single extension needs no "or", and the text below would have nothing to put before it.
    if (extensions.size() == 1)
        return extensions.first();
    // The caller's message supplies the first dot, so pdf, svg and png become "pdf, .svg or .png"
    // and read as "must end in .pdf, .svg or .png".
    return QCoreApplication::translate("command", "%1 or .%2")
        .arg(extensions.mid(0, extensions.size() - 1).join(QStringLiteral(", .")), extensions.last());
}

} // namespace

// Only the synopsis pointer is kept, not a copy of its text, so the text must outlive the command;
// a string literal does.
Command::Command(const char *synopsis, const QString &description)
    : synopsis(synopsis)
{
    options.setApplicationDescription(description);
    options.addHelpOption();
}

bool Command::parse(const QStringList &arguments, int least, int most)
{
    // QCommandLineParser skips the first argument as the program's name.
    if (!options.parse(QStringList{QStringLiteral("velunor-shares")} + arguments))
        throw UsageError(options.errorText());
    // Asked before the files are counted, so --help works without the file names a command needs;
    // an option the parser does not know is still refused first.
    if (options.isSet(QStringLiteral("help"))) {
        const QString help = options.helpText();
        // The first line of Qt's help text is its own usage line; everything from the first line
        // break on is kept and the command's synopsis goes in front.
        std::fputs(qPrintable(QCoreApplication::translate("command", "Usage: velunor-shares %1").arg(usage()) + help.mid(help.indexOf('\n'))),
                   stdout);
        return false;
    }
    const int given = int(options.positionalArguments().size());
    if (given < least || (most >= 0 && given > most)) {
        // Limits of 1 and -1 read "1 or more", 1 and 1 read "1", and 1 and 3 read "1 to 3".
        const QString wanted = most < 0 ? QCoreApplication::translate("command", "%1 or more").arg(least)
                                        : least == most ? QString::number(least) : QCoreApplication::translate("command", "%1 to %2").arg(least).arg(most);
        throw UsageError(QCoreApplication::translate("command", "%1 takes %2 file names, not %3: %4").arg(QString::fromUtf8(synopsis).section(' ', 0, 0), wanted).arg(given).arg(usage()));
    }
    return true;
}

QString Command::usage() const
{
    // The text is looked up at run time by the synopsis itself, so it must match the marked
    // literal exactly; without a translation it comes back as it is.
    return QCoreApplication::translate("synopsis", synopsis);
}

void Command::addOutputOption()
{
    options.addOption({{QStringLiteral("o"), QStringLiteral("output")}, QCoreApplication::translate("command", "Writes to FILE."), QCoreApplication::translate("placeholder", "FILE")});
    options.addOption({QStringLiteral("force"), QCoreApplication::translate("command", "Replaces the output if it exists.")});
}

void Command::addPixelMmOption()
{
    // No default is registered with the parser; pixelMm() supplies it when the option is absent.
    options.addOption({QStringLiteral("pixel-mm"),
                       QCoreApplication::translate("command", "The side of a share pixel on paper, in millimetres (default 0.4)."),
                       QCoreApplication::translate("placeholder", "MM")});
}

QString Command::output(const QStringList &extensions) const
{
    // Empty both when -o is missing and when it is given an empty name, so one test covers both.
    const QString file = options.value(QStringLiteral("output"));
    if (file.isEmpty())
        throw UsageError(QCoreApplication::translate("command", "an output file is needed: -o FILE"));
    // Only what follows the last dot counts, in lower case: film.v2.PNG passes as png. The
    // extensions passed in must therefore be lower case.
    if (!extensions.contains(QFileInfo(file).suffix().toLower()))
        throw UsageError(QCoreApplication::translate("command", "the output %1 must end in .%2").arg(file, alternatives(extensions)));
    return file;
}

void Command::checkNewOutputs(const QStringList &files, const QString &why) const
{
    // Stands before the --force test because replacing is meant for files: a folder is refused
    // either way.
    for (const QString &file : files)
        if (QFileInfo(file).isDir())
            throw FileError(file, QCoreApplication::translate("command", "it is a folder; give the name of a file to write"));
    if (isSet(QStringLiteral("force")))
        return;
    // exists() follows a link to its target, so a link whose target is gone would look like a free
    // name without the isSymLink test.
    for (const QString &file : files)
        if (QFileInfo(file).exists() || QFileInfo(file).isSymLink())
            throw FileError(file, why.isEmpty() ? QCoreApplication::translate("command", "it exists; give --force to replace it")
                                                : QCoreApplication::translate("command", "it exists, %1; give --force to replace it").arg(why));
}

Existing Command::existing() const
{
    // Tells the writer to keep or replace a file that turns up after checkNewOutputs has run, by
    // the same --force.
    return isSet(QStringLiteral("force")) ? Existing::Replace : Existing::Keep;
}

double Command::pixelMm() const
{
    return options.isSet(QStringLiteral("pixel-mm")) ? number(QStringLiteral("pixel-mm"), MinPixelMm, MaxPixelMm) : DefaultPixelMm;
}

double Command::number(const QString &option, double from, double to) const
{
    bool valid = false;
    const double value = options.value(option).toDouble(&valid);
    // Written so that "nan", which no comparison holds for, is refused too.
    if (!valid || !(value >= from && value <= to))
        throw UsageError(QCoreApplication::translate("command", "--%1 takes a number from %2 to %3, not '%4'").arg(option).arg(from).arg(to).arg(options.value(option)));
    return value;
}

QSize parseShareSize(const QString &text, const QString &option)
{
    // At most six digits a side keep toInt within range. Text that does not match gives the
    // default QSize, -1 by -1, which fails the size test below, so both faults share one message.
    const QRegularExpressionMatch match = QRegularExpression(QStringLiteral("^(\\d{1,6})x(\\d{1,6})$")).match(text);
    const QSize size = match.hasMatch() ? QSize(match.captured(1).toInt(), match.captured(2).toInt()) : QSize();
    if (!isShareSize(size.width(), size.height()))
        throw UsageError(QCoreApplication::translate("command", "%1 takes WIDTHxHEIGHT in pixels, both even and from %2 to %3, not '%4'")
                             .arg(option).arg(MinShareSide).arg(MaxShareSide).arg(text));
    return size;
}

void warnPublicKey()
{
    std::fprintf(stderr, "velunor-shares: %s\n",
                 qPrintable(QCoreApplication::translate("command", "this uses the key share built into Velunor, which is public: "
                                                                   "anyone with Velunor can read the secret. Make a key of your own "
                                                                   "with 'velunor-shares key'.")));
}

void checkNotAnInput(const QString &output, const QStringList &inputs)
{
    // Canonical paths resolve links and relative parts, so ./a.png and a.png count as the same
    // file. A missing file's canonical path is empty, so without the exists() test a new output
    // would equal a missing input.
    const QFileInfo out(output);
    for (const QString &input : inputs)
        if (out.exists() && out.canonicalFilePath() == QFileInfo(input).canonicalFilePath())
            throw UsageError(QCoreApplication::translate("command", "the output %1 is also an input").arg(output));
}

void say(const QString &line)
{
    // Results go to stdout and warnings to stderr, so a caller can redirect one without the other.
    std::fputs(qPrintable(line + '\n'), stdout);
}

void warn(const QString &line)
{
    std::fprintf(stderr, "velunor-shares: %s\n", qPrintable(QCoreApplication::translate("command", "warning: %1").arg(line)));
}
