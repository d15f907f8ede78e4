#include "app/AccessCode.h"

#include "base/AppPaths.h"
#include "base/FileWriterEx.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPasswordDigestor>
#include <QRandomGenerator>
#include <QVector>
#include <QtQml>

namespace {

const char kAlgorithm[] = "PBKDF2-SHA256";
// Bounds on the stored iteration count: a file cannot make a check free or hang the GUI.
constexpr int kMinIterations = 1000;
constexpr int kMaxIterations = 1000000;

QByteArray derive(const QString &code, const QByteArray &salt, int iterations)
{
    return QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, code.toUtf8(), salt, iterations,
                                              AccessCode::kHashBytes);
}

// Equal-length comparison whose time does not depend on where the bytes differ.
bool constantTimeEqual(const QByteArray &a, const QByteArray &b)
{
    if (a.size() != b.size())
        return false;
    unsigned char diff = 0;
    for (int i = 0; i < a.size(); ++i)
        diff |= static_cast<unsigned char>(a.at(i) ^ b.at(i));
    return diff == 0;
}

struct Record
{
    QByteArray salt;
    QByteArray hash;
    int iterations = 0;
};

bool readRecord(const QString &path, Record *record)
{
    QFile file(path);
    if (!file.exists()) {
        qDebug() << "[AccessCode][check] access code file missing, no code is accepted:" << path;
        return false;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        qDebug() << "[AccessCode][check] access code file cannot be read, no code is accepted:" << path
                 << file.errorString();
        return false;
    }
    QJsonParseError err;
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll(), &err);
    const QJsonObject obj = doc.object();
    const QByteArray salt = QByteArray::fromBase64(obj.value(QStringLiteral("salt")).toString().toLatin1());
    const QByteArray hash = QByteArray::fromBase64(obj.value(QStringLiteral("hash")).toString().toLatin1());
    const int iterations = obj.value(QStringLiteral("iterations")).toInt(0);
    if (err.error != QJsonParseError::NoError || !doc.isObject() ||
        obj.value(QStringLiteral("algorithm")).toString() != QLatin1String(kAlgorithm) || salt.size() < 8 ||
        hash.size() != AccessCode::kHashBytes || iterations < kMinIterations || iterations > kMaxIterations) {
        qDebug() << "[AccessCode][check] access code file is malformed, no code is accepted:" << path;
        return false;
    }
    record->salt = salt;
    record->hash = hash;
    record->iterations = iterations;
    return true;
}

} // namespace

AccessCode::AccessCode(QObject *parent) : QObject(parent) { }

bool AccessCode::check(const QString &entry) const
{
    return checkFile(entry, filePath());
}

bool AccessCode::isValidCode(const QString &code)
{
    if (code.size() != 4)
        return false;
    for (const QChar c : code) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    return true;
}

QString AccessCode::filePath()
{
    const QString set = setCodeFilePath();
    // A set file that exists but is broken accepts nothing: it never falls back to the default.
    return QFileInfo::exists(set) ? set : defaultFilePath();
}

QString AccessCode::setCodeFilePath()
{
    return AppPaths::path(QStringLiteral("config/access_code.json"));
}

QString AccessCode::defaultFilePath()
{
    return AppPaths::readPath(QStringLiteral("config/access_code_default.json"));
}

bool AccessCode::checkFile(const QString &entry, const QString &path)
{
    Record record;
    if (!readRecord(path, &record))
        return false;
    // Hash every entry, valid or not, so the answer takes the same time either way.
    const QByteArray derived = derive(entry, record.salt, record.iterations);
    return constantTimeEqual(derived, record.hash) && isValidCode(entry);
}

QByteArray AccessCode::makeRecord(const QString &code, const QByteArray &salt, int iterations)
{
    QJsonObject obj;
    obj.insert(QStringLiteral("algorithm"), QLatin1String(kAlgorithm));
    obj.insert(QStringLiteral("iterations"), iterations);
    obj.insert(QStringLiteral("salt"), QString::fromLatin1(salt.toBase64()));
    obj.insert(QStringLiteral("hash"), QString::fromLatin1(derive(code, salt, iterations).toBase64()));
    return QJsonDocument(obj).toJson(QJsonDocument::Indented);
}

bool AccessCode::setCode(const QString &code, QString *errorText)
{
    return setCodeInFile(code, setCodeFilePath(), errorText);
}

bool AccessCode::setCodeInFile(const QString &code, const QString &path, QString *errorText)
{
    auto fail = [&](const QString &text) {
        qDebug() << "[AccessCode][setCode]" << text;
        if (errorText)
            *errorText = text;
        return false;
    };
    if (!isValidCode(code))
        return fail(QStringLiteral("the access code must be exactly four digits"));

    QByteArray salt(kSaltBytes, Qt::Uninitialized);
    QVector<quint32> words(kSaltBytes / 4);
    QRandomGenerator::system()->fillRange(words.data(), words.size());
    memcpy(salt.data(), words.constData(), static_cast<size_t>(kSaltBytes));

    QString error;
    if (FileWriterEx::saveWhole(path, makeRecord(code, salt, kDefaultIterations), &error) !=
        FileWriterEx::SaveResult::Saved)
        return fail(QStringLiteral("cannot write %1: %2").arg(path, error));
    qDebug() << "[AccessCode][setCode] new access code stored in" << path;
    return true;
}

void AccessCode::registerQmlType()
{
    qmlRegisterType<AccessCode>("AccessCode", 1, 0, "AccessCode");
}
