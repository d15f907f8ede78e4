#include "link/ValveConnectOption.h"

#include "base/AppPaths.h"
#include "base/FileWriterEx.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMetaEnum>
#include <QMutexLocker>
#include <QSerialPort>

namespace {

const char kRelPath[] = "config/connection_option.json";

template<typename E> QString enumName(int v)
{
    const char *key = QMetaEnum::fromType<E>().valueToKey(v);
    return key ? QString::fromLatin1(key) : QString::number(v);
}

} // namespace

ValveConnectOption::ValveConnectOption() = default;

ValveConnectOption *ValveConnectOption::getInstance()
{
    // Function-local static: creation is thread-safe; never destroyed.
    static ValveConnectOption *instance = new ValveConnectOption();
    return instance;
}

SerialConnectionOpt ValveConnectOption::defaultCandidate()
{
    SerialConnectionOpt opt;
    opt.mName = QStringLiteral("38400-7E1");
    return opt;
}

QString ValveConnectOption::baudName(int v)
{
    return enumName<QSerialPort::BaudRate>(v);
}
QString ValveConnectOption::dataBitsName(int v)
{
    return enumName<QSerialPort::DataBits>(v);
}
QString ValveConnectOption::stopBitsName(int v)
{
    return enumName<QSerialPort::StopBits>(v);
}
QString ValveConnectOption::parityName(int v)
{
    return enumName<QSerialPort::Parity>(v);
}

QByteArray ValveConnectOption::readFile()
{
    QMutexLocker lock(&mMutex);
    // The user's own selection in the base folder, else the candidates installed with the program.
    QFile file(AppPaths::readPath(QLatin1String(kRelPath)));
    if (!file.open(QIODevice::ReadOnly)) {
        qDebug() << "[mivu_debug][" << Q_FUNC_INFO << "]fail";
        return QByteArray();
    }
    return file.readAll();
}

QList<SerialConnectionOpt> ValveConnectOption::readList(bool selectedOnly, const char *signature)
{
    QList<SerialConnectionOpt> list;
    const QByteArray content = readFile();
    QJsonParseError err;
    const QJsonDocument doc = QJsonDocument::fromJson(content, &err);
    if (content.isEmpty() || err.error != QJsonParseError::NoError || !doc.isArray()) {
        // Without a usable file the search still tries the valve's usual setting.
        list.append(defaultCandidate());
        return list;
    }
    const QJsonArray array = doc.array();
    for (const QJsonValue &v : array) {
        SerialConnectionOpt opt;
        const QJsonObject o = v.toObject();
        opt.mName = o.value(QLatin1String("name")).toString();
        opt.mIsSelect = o.value(QLatin1String("isSelect")).toBool();
        opt.mBaudRate = o.value(QLatin1String("baudrate")).toInt();
        opt.mDataBits = o.value(QLatin1String("dataBits")).toInt();
        opt.mStopBits = o.value(QLatin1String("stopBits")).toInt();
        opt.mParity = o.value(QLatin1String("parity")).toInt();
        qDebug() << "[mivu_debug][" << signature << "]mName = " << opt.mName << ",mIsSelect =" << opt.mIsSelect
                 << ",mBaudRate = " << baudName(opt.mBaudRate).toUtf8().constData()
                 << ", mDataBits = " << dataBitsName(opt.mDataBits).toUtf8().constData()
                 << ", mStopBits = " << stopBitsName(opt.mStopBits).toUtf8().constData()
                 << ", mParity = " << parityName(opt.mParity).toUtf8().constData();
        if (!selectedOnly || opt.mIsSelect)
            list.append(opt);
    }
    return list;
}

QList<SerialConnectionOpt> ValveConnectOption::getConnectionList()
{
    return readList(true, "QList<SerialConnectionOpt> ValveConnectOption::getConnectionList()");
}

QList<SerialConnectionOpt> ValveConnectOption::getAllConnectionList()
{
    return readList(false, "QList<SerialConnectionOpt> ValveConnectOption::getAllConnectionList()");
}

void ValveConnectOption::writeFile(QList<SerialConnectionOpt> list)
{
    QMutexLocker lock(&mMutex);
    const QString filePath = AppPaths::path(QLatin1String(kRelPath));
    const QString dirPath = QFileInfo(filePath).absolutePath();
    if (!QDir().mkpath(dirPath)) {
        qWarning() << "[ValveConnectOption::writeFile] 디렉토리 생성 실패:" << dirPath;
        return;
    }
    QJsonArray array;
    for (const SerialConnectionOpt &opt : list) {
        QJsonObject o;
        o.insert(QLatin1String("name"), opt.mName);
        o.insert(QLatin1String("isSelect"), opt.mIsSelect);
        o.insert(QLatin1String("baudrate"), opt.mBaudRate);
        o.insert(QLatin1String("dataBits"), opt.mDataBits);
        o.insert(QLatin1String("stopBits"), opt.mStopBits);
        o.insert(QLatin1String("parity"), opt.mParity);
        array.append(o);
    }
    // Written whole or not at all, so a failed write never loses the candidates.
    const QByteArray bytes = QJsonDocument(array).toJson(QJsonDocument::Indented);
    QString error;
    switch (FileWriterEx::saveWhole(filePath, bytes, &error)) {
    case FileWriterEx::SaveResult::Saved: break;
    case FileWriterEx::SaveResult::OpenFailed:
        qWarning() << "[ValveConnectOption::writeFile] 파일 열기 실패:" << filePath << error;
        return;
    case FileWriterEx::SaveResult::WriteFailed:
        qWarning() << "[ValveConnectOption::writeFile] 파일 쓰기 실패" << error;
        return;
    }
    qDebug() << "[ValveConnectOption::writeFile] 파일 쓰기 성공, 크기:" << bytes.size() << "bytes";
}
