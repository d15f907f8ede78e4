#include "link/ValveFirmwareUpgradeImage.h"

#include "link/ValveFirmwareUpgradeImageWalk.h"

#include <QFile>

namespace {

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

} // namespace

bool ValveFirmwareUpgradeImage::isTokenChar(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool ValveFirmwareUpgradeImage::nextToken(QIODevice &file, qint64 &charCount, Token &token)
{
    // Only the value's low byte is kept, so a token of any length needs no buffer.
    int length = 0;
    unsigned value = 0;
    bool hex = true;
    char c;
    while (file.getChar(&c)) {
        ++charCount;
        if (!isTokenChar(c)) {
            if (length > 0)
                break;
            continue;
        }
        ++length;
        const int digit = hexValue(c);
        if (digit < 0)
            hex = false;
        else
            value = ((value << 4) | unsigned(digit)) & 0xFFu;
    }
    if (length == 0)
        return false;
    token.byte = hex ? quint8(value) : quint8(0);
    token.isByte = hex && length <= 2;
    return true;
}

QString ValveFirmwareUpgradeImage::check(const QString &path, bool application, QString *reason)
{
    auto fail = [&](const char *text, const QString &why) {
        if (reason)
            *reason = why;
        return QString::fromLatin1(text) + path;
    };
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return fail("open failed : ", file.errorString());
    // An empty image would flash nothing and divide the progress by zero.
    if (file.size() == 0)
        return fail("open failed : ", QStringLiteral("the file is empty"));

    ValveFirmwareUpgradeImageWalk walk;
    qint64 chars = 0;
    qint64 tokens = 0;
    Token token;
    while (nextToken(file, chars, token)) {
        ++tokens;
        if (!token.isByte)
            return fail("invalid image : ",
                        QStringLiteral("token %1 ending at character %2 is no one- or two-digit hexadecimal number")
                            .arg(tokens)
                            .arg(chars));
        if (application && walk.feed(token.byte) == ValveFirmwareUpgradeImageWalk::End)
            return QString(); // what follows the last block is never sent
    }
    if (application && !walk.atBlockStart())
        return fail("invalid image : ",
                    tokens < ValveFirmwareUpgradeImageWalk::kHeaderBytes
                        ? QStringLiteral("the header is cut short after %1 bytes").arg(tokens)
                        : QStringLiteral("the image ends inside a block after %1 bytes").arg(tokens));
    return QString();
}
