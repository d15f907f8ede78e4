#pragma once

#include <QString>
#include <QtGlobal>

class QIODevice;

// The text form of a firmware image: byte values written as hexadecimal tokens, read one
// character at a time so that no file is ever held in memory.
class ValveFirmwareUpgradeImage
{
public:
    // One token read from an image.
    struct Token
    {
        quint8 byte = 0; // the low 8 bits of the token's hexadecimal value; 0x00 when it is none
        bool isByte = false; // the token is a one- or two-digit hexadecimal number
    };

    // ASCII letters and digits make tokens; every other character separates them.
    static bool isTokenChar(char c);

    // Reads the next token from the file's current position, adding every character read to
    // charCount; false at the end of the file with no token left.
    static bool nextToken(QIODevice &file, qint64 &charCount, Token &token);

    // Reads an image through whole before anything is sent: "" when it may be sent, otherwise the
    // failure text ("open failed : " or "invalid image : " and the path) and, in reason, why.
    static QString check(const QString &path, bool application, QString *reason = nullptr);
};
