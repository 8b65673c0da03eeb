// SPDX-License-Identifier: GPL-3.0-or-later
#include "studentpairs.h"

#include "keygenerator.h"
#include "keyshare.h"
#include "messageraster.h"
#include "randomgrid.h"
#include "shareencoder.h"

#include <QCoreApplication>

namespace {

// Turns one secret into black pixels the size of `layout`, or throws with the student's roster
// line, so that the teacher can find the row to mend.
MonoRaster secretMessage(const Student &student, const TextLayout &layout)
{
    const FittedText fitted = fitText(student.secret, layout);
    if (!fitted.whole)
        throw RosterError(student.line, SecretColumn,
                          QCoreApplication::translate("studentpairs", "the secret does not fit: a share shows only its first %1 of %2 characters whole "
                                                                      "(%n line(s) of text); give a shorter secret", nullptr, int(fitted.lines.size()))
                              .arg(fitted.characters)
                              .arg(student.secret.size()));
    MonoRaster message = textMessage(fitted, layout);
    // Fitting is not enough: text can fit whole and still leave no black pixel, and its films
    // would then show nothing.
    if (message.blackCount() == 0)
        throw RosterError(student.line, SecretColumn, QCoreApplication::translate("studentpairs", "the secret is empty: it draws nothing black"));
    return message;
}

} // namespace

QList<MonoRaster> secretMessages(const QList<Student> &students, int shift)
{
    // Half the key share each way: one message pixel stands for two film pixels across and two
    // down.
    const QSize size = QSize(KeyShareWidth, KeyShareHeight) / 2;
    // The area shrinks by what the text is moved: with a shift of 4 it is 4 pixels narrower and
    // lower, so that drawn at (4, 4) it ends at the message's edge, not past it.
    const TextLayout layout = textLayout(size - QSize(shift, shift));
    QList<MonoRaster> messages;
    for (const Student &student : students) {
        MonoRaster message(size.width(), size.height());
        message.blacken(secretMessage(student, layout), QPoint(shift, shift));
        messages << message;
    }
    return messages;
}

QList<StudentPair> studentPairs(const QList<Student> &students, bool randomGrid)
{
    // Holds one message for each student in the same order, so one index serves both lists below.
    const QList<MonoRaster> messages = secretMessages(students, randomGrid ? RandomGridTextShift : 0);
    QList<StudentPair> pairs;
    for (int index = 0; index < students.size(); ++index) {
        const MonoRaster &message = messages[index];
        MonoRaster key = randomGrid ? newRandomGridKey(message.width(), message.height()) : newKeyShare(KeyShareWidth, KeyShareHeight);
        // Reads `key`, so it must come before the key is moved into the pair.
        MonoRaster share2 = randomGrid ? encodeRandomGrid(key, message) : encodeShare(key, message);
        pairs.append({students[index], std::move(key), std::move(share2)});
    }
    return pairs;
}
