// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

class Command;
class MonoRaster;
class QSize;
struct ShareFile;

// --key FILE: the key share a subcommand encodes with. Without it, the key
// built into Velunor, with a warning that it is public.
void addKeyOption(Command &command);
ShareFile keyShare(const Command &command);

// The secret: --text, --text-file or --picture, with --text-size and --cut
// for a text and --dither, --no-levels and --invert for a picture.
void addSecretOptions(Command &command);
// The first of them that is given, or empty; and that they are given
// right, before any file is read: one secret, and only the options that
// shape its kind.
QString secretOptionGiven(const Command &command);
void checkSecretOptions(const Command &command);
// The message raster of the secret for a key share of the given size.
// Throws std::runtime_error for a text that does not fit (unless --cut)
// and for a secret with nothing black.
MonoRaster secretMessage(const Command &command, const QSize &keySize);
// The files the secret options read, so that no output replaces one.
QStringList secretFiles(const Command &command);
