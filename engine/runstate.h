// Everything a Mix or UnMix run knows. The main window owns one record for
// its whole life; runs hand their results to each other through its fields,
// and nothing clears it between runs.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QtGlobal>

#include <array>

namespace vantrel
{

inline constexpr qint32 pieceSize = 10000;

struct RunState {
    qint16 passerror = 0; // 1 when the password check failed
    qint16 fileerror = 0; // 1 when the input check failed
    qint16 highcheck = 0; // 1 from a click on High until its confirmation is declined
    qint16 verflush = 0;  // answer code of the last High confirmation
    QString filename;     // full path of the current pass's input
    QByteArray password;  // the key's text, one byte per character
    QString pth;          // folder part of filename, up to and including its last separator
    QString flame;        // file-name part of filename
    qint16 lgth = 0;      // characters in password, entries of passarray
    qint32 filesize = 0;  // input size in bytes
    qint32 piecenum = 0;  // whole pieces of the input
    qint32 xsize = 0;     // bytes after the last whole piece
    qint16 xflag = 0;     // 1 when the input has bytes after its last whole piece
    QString ext;          // last extension of flame, dot included
    QString default_;     // first three characters of ext ("default" is a C++ keyword)
    QString newname;      // full path of the current pass's output
    QString fle;          // flame without its last extension
    qint16 cancel = 0;    // 1 when the user declined to continue in this run
    qint16 mode = 0;      // mixMode or unmixMode (host/hostservices.h)
    qint16 xlgth = 0;     // characters in ext
    qint16 status = 0;    // progress divisor
    qint16 multi = 0;     // pass count

    // The tables count from 1 as the procedures do; entry 0 is unused.
    QList<qint16> passarray;                // entry i: code of password character i
    QList<QString> mixext;                  // entry n: ".MX" and the digit n
    QList<QString> extchars;                // entry i: character i of ext
    std::array<char, pieceSize> piecebuf{}; // transfer buffer for one piece
};

} // namespace vantrel
