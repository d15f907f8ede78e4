#pragma once

#include <QList>
#include <QObject>
#include <QString>

class QSettings;

// The PC's own settings (poll cycle, chart display, sequencer counter, developer flag, version text)
// in the per-user store "ravelto"/"TIBR", plus the fixed edition values. GUI thread only.
// load() writes every key back, so the store always holds all of them. Setters do nothing before
// start(); afterwards they store, write and emit on every call, changed or not. Change signals
// carry no value: receivers read it through the getters.
class LocalSettingSProvider : public QObject
{
    Q_OBJECT

public:
    // The process-wide instance, created on first use and never destroyed.
    static LocalSettingSProvider *getInstance();

    // The program uses getInstance(); tests make instances of their own.
    explicit LocalSettingSProvider(QObject *parent = nullptr);
    ~LocalSettingSProvider() override;

    // Loads, sets the started flag and emits signalEventStarted(). Called once by the core service.
    void start();
    // Reads the version file and every key, then writes every key back.
    void load();
    bool isStarted() const { return mIsStarted; }

    qint64 getMonitoringCycle() const { return mMonitoringCycle; }
    QString getVersion() const { return mVersion; }
    int getCompany() const { return mCompany; }
    bool getIsWithoutLogo() const { return mIsWithoutLogo; }
    bool getIsDrawCurrPos() const { return mIsDrawCurrPos; }
    bool getIsDrawTargetPos() const { return mIsDrawTargetPos; }
    bool getIsDrawCurrPressure() const { return mIsDrawCurrPressure; }
    bool getIsDrawTargetPressure() const { return mIsDrawTargetPressure; }
    bool getIsAutoScalePos() const { return mIsAutoScalePos; }
    bool getIsAutoScalePressure() const { return mIsAutoScalePressure; }
    qint64 getChartMSec() const { return mChartMSec; }
    int getUserPressureFixedN() const { return mUserPressureFixedN; }
    double getAutoScaleMinMargin() const { return mAutoScaleMinMargin; }
    qint64 getSequencerPerformedCnt() const { return mSequencerPerformedCnt; }
    bool getDevModeIsOn() const { return mDevModeIsOn; }
    // The selectable chart spans in ms: 30000, 60000, 120000, 300000.
    QList<qint64> getChartMSecList() const { return mChartMSecList; }
    // Index of the current span in getChartMSecList(); 0 when the span is not one of them.
    int getChartMSecIdx() const;

    void setIsDrawCurrPos(bool value);
    void setIsDrawTargetPos(bool value);
    void setIsDrawCurrPressure(bool value);
    void setIsDrawTargetPressure(bool value);
    void setIsAutoScalePos(bool value);
    void setIsAutoScalePressure(bool value);
    // The span becomes entry idx of getChartMSecList(), or entry 0 for an index outside the list.
    void setChartMSecIdx(int idx);
    void setUserPressureFixedN(int value);
    void setAutoScaleMinMargin(double value);
    void increaseSequencerPerformedCnt();
    void resetSequencerPerformedCnt();
    void setSequencerPerformedCnt(qint64 value);

signals:
    void signalEventStarted();
    void signalEventChangedMonitoringCycle();
    void signalEventChangedIsDrawCurrPos();
    void signalEventChangedIsDrawTargetPos();
    void signalEventChangedIsDrawCurrPressure();
    void signalEventChangedIsDrawTargetPressure();
    void signalEventChangedIsAutoScalePos();
    void signalEventChangedIsAutoScalePressure();
    void signalEventChangedChartMSec();
    void signalEventChangedUserPressureFixedN();
    void signalEventChangedAutoScaleMinMargin();
    void signalEventChangedSequencerPerformedCnt();
    void signalEventChangedDevModeIsOn();

private:
    void loadVersionText();
    void writeValue(const QString &key, const QVariant &value);

    const QList<qint64> mChartMSecList {30000, 60000, 120000, 300000};
    qint64 mMonitoringCycle = 10;
    QString mVersion = QStringLiteral("1.9.69");
    // Fixed by the edition; never read from or written to the store.
    const bool mIsWithoutLogo = false;
    const int mCompany = 1; // COMPANY_RAVE
    bool mIsDrawCurrPos = true;
    bool mIsDrawTargetPos = true;
    bool mIsDrawCurrPressure = true;
    bool mIsDrawTargetPressure = true;
    bool mIsAutoScalePos = false;
    bool mIsAutoScalePressure = false;
    qint64 mChartMSec = 30000;
    int mUserPressureFixedN = 0;
    double mAutoScaleMinMargin = 0.1;
    qint64 mSequencerPerformedCnt = 0;
    bool mDevModeIsOn = false;
    QSettings *mSettings = nullptr;
    bool mIsStarted = false;
};
