// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "outputfiles.h"

#include <QCommandLineParser>
#include <QString>
#include <QStringList>
#include <stdexcept>

class MonoRaster;
class QSize;
struct ShareFile;

// A wrong command line: the command ends with status 2.
class UsageError : public std::runtime_error
{
public:
    explicit UsageError(const QString &why) : std::runtime_error(why.toStdString()) {}
};

// One subcommand's command line: its options, --help, and the values that
// several subcommands share. Parsing throws UsageError.
class Command
{
public:
    // synopsis: the usage line after "velunor-shares", e.g. "key -o FILE
    // [--force]", marked with QT_TRANSLATE_NOOP("synopsis", ...) so that a
    // language may name its placeholders in its own words.
    Command(const char *synopsis, const QString &description);

    QCommandLineParser &parser() { return options; }
    // Parses the arguments after the subcommand's name, which must name from
    // `least` to `most` files (any number from `least` where most is -1).
    // False when --help was asked for and has been printed.
    bool parse(const QStringList &arguments, int least, int most);

    QString value(const QString &name) const { return options.value(name); }
    bool isSet(const QString &name) const { return options.isSet(name); }
    QStringList positional() const { return options.positionalArguments(); }

    // -o FILE and --force.
    void addOutputOption();
    void addPixelMmOption();
    // The output file, which must end in one of the extensions, such as "png".
    QString output(const QStringList &extensions) const;
    // Refuses, before any work, an output that exists, unless --force is given.
    void checkNewOutputs(const QStringList &files, const QString &why = QString()) const;
    // What writing the outputs does with a file that exists by then.
    Existing existing() const;
    double pixelMm() const;
    // The option's value, a number from `from` to `to`.
    double number(const QString &option, double from, double to) const;

private:
    QString usage() const;

    const char *synopsis;
    QCommandLineParser options;
};

// The extensions of the files each output can be.
const QStringList ShareExtensions = {QStringLiteral("png"), QStringLiteral("bmp")};
const QStringList SheetExtensions = {QStringLiteral("pdf"), QStringLiteral("svg"), QStringLiteral("png")};

// "WxH", both sides even and from 8 to 4000.
QSize parseShareSize(const QString &text, const QString &option);

// Says on stderr that the command uses the public built-in key, once.
void warnPublicKey();

// Refuses an output file that is one of the inputs.
void checkNotAnInput(const QString &output, const QStringList &inputs);

// Prints a line on stdout.
void say(const QString &line);
// Prints "velunor-shares: warning: " and the line on stderr.
void warn(const QString &line);
