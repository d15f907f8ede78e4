#include "base/LocalSettingSProvider.h"

#include "base/AppPaths.h"

#include <QDebug>
#include <QFile>
#include <QSettings>
#include <QTextCodec>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

const QString kKeyVersion = QStringLiteral("build/version");
const QString kKeyMonitoringCycle = QStringLiteral("monitoring/monitoring_cycle");
const QString kKeyIsDrawCurrPos = QStringLiteral("display/is_draw_curr_pos");
const QString kKeyIsDrawTargetPos = QStringLiteral("display/is_draw_target_pos");
const QString kKeyIsDrawCurrPressure = QStringLiteral("display/is_draw_curr_pressure");
const QString kKeyIsDrawTargetPressure = QStringLiteral("display/is_draw_target_pressure");
const QString kKeyIsAutoScalePos = QStringLiteral("display/is_auto_scale_posKey");
const QString kKeyIsAutoScalePressure = QStringLiteral("display/is_auto_scale_pressure");
const QString kKeyChartMSec = QStringLiteral("display/chart_msec");
const QString kKeyUserPressureFixedN = QStringLiteral("display/user_pressure_percision");
const QString kKeyAutoScaleMinMargin = QStringLiteral("display/auto_scale_min_margin");
const QString kKeySequencerPerformedCnt = QStringLiteral("sequencer/performedcounter");
const QString kKeyDevModeIsOn = QStringLiteral("dev/is_on");

const char *const kLoadTag = "[LocalSettingSProvider::load]";

constexpr qint64 kDefaultMonitoringCycle = 10;
constexpr qint64 kDefaultChartMSec = 30000;
constexpr uint kDefaultUserPressureFixedN = 0;
constexpr uint kMaxUserPressureFixedN = 8;
constexpr double kDefaultAutoScaleMinMargin = 0.1;
constexpr double kMaxAutoScaleMinMargin = 100.0;

// A stored value the program cannot work with gives the default, once logged.
template<typename T> T checked(const QString &key, T value, bool valid, T fallback)
{
    if (valid)
        return value;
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
    const QString path = AppPaths::path(QStringLiteral("config/ui/version.txt"));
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

    const qint64 cycle = mSettings->value(kKeyMonitoringCycle, kDefaultMonitoringCycle).toLongLong();
    // The poll timer needs a positive interval that fits its int.
    mMonitoringCycle = checked(kKeyMonitoringCycle, cycle, cycle >= 1 && cycle <= std::numeric_limits<int>::max(),
                               kDefaultMonitoringCycle);
    mIsDrawCurrPos = mSettings->value(kKeyIsDrawCurrPos, true).toBool();
    mIsDrawTargetPos = mSettings->value(kKeyIsDrawTargetPos, true).toBool();
    mIsDrawCurrPressure = mSettings->value(kKeyIsDrawCurrPressure, true).toBool();
    mIsDrawTargetPressure = mSettings->value(kKeyIsDrawTargetPressure, true).toBool();
    mIsAutoScalePos = mSettings->value(kKeyIsAutoScalePos, false).toBool();
    mIsAutoScalePressure = mSettings->value(kKeyIsAutoScalePressure, false).toBool();
    // A span off the list is kept as it is; only a span the chart cannot draw is replaced.
    const qint64 span = mSettings->value(kKeyChartMSec, kDefaultChartMSec).toLongLong();
    mChartMSec = checked(kKeyChartMSec, span, span > 0, kDefaultChartMSec);
    const uint fixedN = mSettings->value(kKeyUserPressureFixedN, kDefaultUserPressureFixedN).toUInt();
    mUserPressureFixedN = static_cast<int>(
        checked(kKeyUserPressureFixedN, fixedN, fixedN <= kMaxUserPressureFixedN, kDefaultUserPressureFixedN));
    const double margin = mSettings->value(kKeyAutoScaleMinMargin, kDefaultAutoScaleMinMargin).toDouble();
    mAutoScaleMinMargin =
        checked(kKeyAutoScaleMinMargin, margin,
                std::isfinite(margin) && margin >= 0.0 && margin <= kMaxAutoScaleMinMargin, kDefaultAutoScaleMinMargin);
    const qint64 performed = mSettings->value(kKeySequencerPerformedCnt, 0).toLongLong();
    mSequencerPerformedCnt = checked(kKeySequencerPerformedCnt, performed, performed >= 0, qint64(0));
    mDevModeIsOn = mSettings->value(kKeyDevModeIsOn, false).toBool();

    // Written back at once, so that the store holds every key from the first run on.
    mSettings->setValue(kKeyMonitoringCycle, mMonitoringCycle);
    mSettings->setValue(kKeyIsDrawCurrPos, mIsDrawCurrPos);
    mSettings->setValue(kKeyIsDrawTargetPos, mIsDrawTargetPos);
    mSettings->setValue(kKeyIsDrawCurrPressure, mIsDrawCurrPressure);
    mSettings->setValue(kKeyIsDrawTargetPressure, mIsDrawTargetPressure);
    mSettings->setValue(kKeyIsAutoScalePos, mIsAutoScalePos);
    mSettings->setValue(kKeyIsAutoScalePressure, mIsAutoScalePressure);
    mSettings->setValue(kKeyChartMSec, mChartMSec);
    mSettings->setValue(kKeyUserPressureFixedN, mUserPressureFixedN);
    mSettings->setValue(kKeyAutoScaleMinMargin, mAutoScaleMinMargin);
    mSettings->setValue(kKeySequencerPerformedCnt, mSequencerPerformedCnt);
    mSettings->setValue(kKeyDevModeIsOn, mDevModeIsOn);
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

void LocalSettingSProvider::setIsDrawCurrPos(bool value)
{
    if (!mIsStarted)
        return;
    mIsDrawCurrPos = value;
    writeValue(kKeyIsDrawCurrPos, value);
    emit signalEventChangedIsDrawCurrPos();
}

void LocalSettingSProvider::setIsDrawTargetPos(bool value)
{
    if (!mIsStarted)
        return;
    mIsDrawTargetPos = value;
    writeValue(kKeyIsDrawTargetPos, value);
    emit signalEventChangedIsDrawTargetPos();
}

void LocalSettingSProvider::setIsDrawCurrPressure(bool value)
{
    if (!mIsStarted)
        return;
    mIsDrawCurrPressure = value;
    writeValue(kKeyIsDrawCurrPressure, value);
    emit signalEventChangedIsDrawCurrPressure();
}

void LocalSettingSProvider::setIsDrawTargetPressure(bool value)
{
    if (!mIsStarted)
        return;
    mIsDrawTargetPressure = value;
    writeValue(kKeyIsDrawTargetPressure, value);
    emit signalEventChangedIsDrawTargetPressure();
}

void LocalSettingSProvider::setIsAutoScalePos(bool value)
{
    if (!mIsStarted)
        return;
    mIsAutoScalePos = value;
    writeValue(kKeyIsAutoScalePos, value);
    emit signalEventChangedIsAutoScalePos();
}

void LocalSettingSProvider::setIsAutoScalePressure(bool value)
{
    if (!mIsStarted)
        return;
    mIsAutoScalePressure = value;
    writeValue(kKeyIsAutoScalePressure, value);
    emit signalEventChangedIsAutoScalePressure();
}

void LocalSettingSProvider::setChartMSecIdx(int idx)
{
    if (!mIsStarted)
        return;
    mChartMSec = (idx >= 0 && idx < mChartMSecList.size()) ? mChartMSecList.at(idx) : mChartMSecList.at(0);
    writeValue(kKeyChartMSec, mChartMSec);
    emit signalEventChangedChartMSec();
}

void LocalSettingSProvider::setUserPressureFixedN(int value)
{
    if (!mIsStarted)
        return;
    mUserPressureFixedN = value;
    writeValue(kKeyUserPressureFixedN, value);
    emit signalEventChangedUserPressureFixedN();
}

void LocalSettingSProvider::setAutoScaleMinMargin(double value)
{
    if (!mIsStarted)
        return;
    mAutoScaleMinMargin = value;
    writeValue(kKeyAutoScaleMinMargin, value);
    emit signalEventChangedAutoScaleMinMargin();
}

void LocalSettingSProvider::increaseSequencerPerformedCnt()
{
    if (!mIsStarted)
        return;
    setSequencerPerformedCnt(mSequencerPerformedCnt + 1);
}

void LocalSettingSProvider::resetSequencerPerformedCnt()
{
    setSequencerPerformedCnt(0);
}

void LocalSettingSProvider::setSequencerPerformedCnt(qint64 value)
{
    if (!mIsStarted)
        return;
    mSequencerPerformedCnt = value;
    writeValue(kKeySequencerPerformedCnt, value);
    emit signalEventChangedSequencerPerformedCnt();
}
