#include "base/LocalSettingSProvider.h"

#include "base/AppPaths.h"

#include <QDebug>
#include <QFile>
#include <QSettings>
#include <QTextCodec>

#include <algorithm>
#include <type_traits>

namespace {

const QString kKeyVersion = QStringLiteral("build/version");
#define LSP_KEY(Name, key, ReadAs, Type, def, lo, hi, setter) const QString kKey##Name = QStringLiteral(key);
LOCAL_SETTINGS_KEYS(LSP_KEY)
#undef LSP_KEY

const char *const kLoadTag = "[LocalSettingSProvider::load]";

// The stored value converted as the store converts it; a value the program cannot work with
// (outside [lo, hi], NaN included) gives the default, once logged.
template<typename ReadAs, typename Type>
Type readChecked(const QSettings &settings, const QString &key, Type fallback, ReadAs lo, ReadAs hi)
{
    const ReadAs value = settings.value(key, QVariant::fromValue(ReadAs(fallback))).template value<ReadAs>();
    if constexpr (std::is_same_v<ReadAs, QString>)
        return value;
    else if (value >= lo && value <= hi)
        return Type(value);
    qDebug() << kLoadTag << key << "out of range:" << value << "- using" << fallback;
    return fallback;
}

} // namespace

LocalSettingSProvider *LocalSettingSProvider::getInstance()
{
    static LocalSettingSProvider *const instance = new LocalSettingSProvider();
    return instance;
}

LocalSettingSProvider::LocalSettingSProvider(QObject *parent)
    : QObject(parent), mSettings(new QSettings(QStringLiteral("ravelto"), QStringLiteral("TIBR"), this))
{
    qDebug() << "[LocalSettingSProvider]Create";
}

LocalSettingSProvider::~LocalSettingSProvider()
{
    qDebug() << "[LocalSettingSProvider]Destruction";
}

void LocalSettingSProvider::start()
{
    qDebug() << "[LocalSettingSProvider][start]";
    load();
    mIsStarted = true;
    emit signalEventStarted();
}

void LocalSettingSProvider::loadVersionText()
{
    const QString path = AppPaths::readPath(QStringLiteral("config/ui/version.txt"));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        qWarning() << "파일을 열 수 없습니다:" << path;
        return;
    }
    const QByteArray bytes = file.readAll();
    file.close();

    QTextCodec::ConverterState state;
    const QString text =
        QTextCodec::codecForName("UTF-8")->toUnicode(bytes.constData(), bytes.size(), &state).trimmed();
    QString problem;
    if (state.invalidChars > 0)
        problem = QStringLiteral("is not UTF-8 text");
    else if (text.isEmpty())
        problem = QStringLiteral("is empty");
    else if (std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c.category() == QChar::Other_Control; }))
        problem = QStringLiteral("is not a single line of text");
    // The program's own version stays in place of an unusable file.
    if (!problem.isEmpty()) {
        qDebug() << kLoadTag << "version text" << path << qUtf8Printable(problem) << "- using" << mVersion;
        return;
    }
    mVersion = text;
}

void LocalSettingSProvider::load()
{
    qDebug() << kLoadTag;

    loadVersionText();
    mSettings->setValue(kKeyVersion, mVersion);

#define LSP_READ(Name, key, ReadAs, Type, def, lo, hi, setter) \
    m##Name = readChecked<ReadAs, Type>(*mSettings, kKey##Name, def, lo, hi);
    LOCAL_SETTINGS_KEYS(LSP_READ)
#undef LSP_READ

    // Written back at once, so that the store holds every key from the first run on.
#define LSP_WRITE(Name, key, ReadAs, Type, def, lo, hi, setter) mSettings->setValue(kKey##Name, m##Name);
    LOCAL_SETTINGS_KEYS(LSP_WRITE)
#undef LSP_WRITE
    mSettings->sync();
}

int LocalSettingSProvider::getChartMSecIdx() const
{
    const int idx = mChartMSecList.indexOf(mChartMSec);
    return idx < 0 ? 0 : idx;
}

void LocalSettingSProvider::writeValue(const QString &key, const QVariant &value)
{
    mSettings->setValue(key, value);
    mSettings->sync();
}

template<typename T>
void LocalSettingSProvider::writeThrough(T &member, T value, const QString &key,
                                         void (LocalSettingSProvider::*changed)())
{
    if (!mIsStarted)
        return;
    member = value;
    writeValue(key, value);
    emit(this->*changed)();
}

#define LSP_DEFINE_SETTER(Name, Type) \
    void LocalSettingSProvider::set##Name(Type value) \
    { \
        writeThrough(m##Name, value, kKey##Name, &LocalSettingSProvider::signalEventChanged##Name); \
    }
#define LSP_SETTER(Name, key, ReadAs, Type, def, lo, hi, setter) \
    LOCAL_SETTINGS_SETTER_##setter(LSP_DEFINE_SETTER, Name, Type)
LOCAL_SETTINGS_KEYS(LSP_SETTER)
#undef LSP_SETTER
#undef LSP_DEFINE_SETTER

void LocalSettingSProvider::setChartMSecIdx(int idx)
{
    const bool listed = idx >= 0 && idx < mChartMSecList.size();
    writeThrough(mChartMSec, mChartMSecList.at(listed ? idx : 0), kKeyChartMSec,
                 &LocalSettingSProvider::signalEventChangedChartMSec);
}

void LocalSettingSProvider::increaseSequencerPerformedCnt()
{
    setSequencerPerformedCnt(mSequencerPerformedCnt + 1);
}

void LocalSettingSProvider::resetSequencerPerformedCnt()
{
    setSequencerPerformedCnt(0);
}
