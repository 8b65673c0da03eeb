// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QStringList>

class Command;
class QImage;
class MonoRaster;
class QSize;
struct ShareFile;

// --key FILE: the key share a subcommand encodes with. Without it, the key
// built into Velunor, with a warning that it is public.
void addKeyOption(Command &command);
ShareFile keyShare(const Command &command);
// The key file given, if any, so that no output replaces it.
QStringList keyFile(const Command &command);
// The key file given, or words for the built-in key.
QString keyName(const Command &command);

// --grid blocks|random: the kind of films, 2 × 2 blocks (the default) or a
// random grid. Where a key is read, it is of the kind given or the command
// refuses; without --grid the key's kind holds.
void addGridOption(Command &command);
bool randomGridAsked(const Command &command);
void checkGridOfKey(const Command &command, const ShareFile &key, const QString &keyName);

// Refuses an output other than PNG for a random-grid share: only a PNG
// records that it is one.
void requirePng(const QString &output);

// Share 2 of the key for the command's secret, of the key's kind.
MonoRaster share2Of(const Command &command, const ShareFile &key);

// The secret: --text, --text-file or --picture, with --text-size and --cut
// for a text and --dither, --no-levels and --invert for a picture.
void addSecretOptions(Command &command);
// The first of them that is given, or empty; and that they are given
// right, before any file is read: one secret, and only the options that
// shape its kind (or pictures of covers, where there are some).
QString secretOptionGiven(const Command &command);
void checkSecretOptions(const Command &command, bool coverPictures = false);
// The message raster of the secret for a share of the given size, one
// message pixel for each block of side × side pixels; the options checked
// by checkSecretOptions before.
// Throws std::runtime_error for a text that does not fit (unless --cut)
// and for a secret with nothing black.
MonoRaster secretMessage(const Command &command, const QSize &shareSize, int side = 2);
// The picture in `file` as a message raster of that size, inside `margin`
// white pixels at the top and the left, dithered as the picture options
// say, with a warning where it is nearly one tone.
MonoRaster ditheredPicture(const Command &command, const QString &file, const QSize &messageSize, int margin);

// The picture in `file` as a cover's greys, a block a pixel, fitted into
// `blocks` and white around, its tones as the picture options say.
QImage coverGreys(const Command &command, const QString &file, const QSize &blocks);

// The files the secret options read, so that no output replaces one.
QStringList secretFiles(const Command &command);

// The shares named on the command line, none of them the output, which
// must not exist unless --force is given.
QList<ShareFile> readInputShares(const Command &command, const QString &output);

// The share's pixel size, or the default where its file does not tell.
double pixelMmOf(const ShareFile &share);
