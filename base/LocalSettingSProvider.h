#pragma once

// Laid out by hand around its key table.
// clang-format off

#include "base/LocalSettingSKeys.h"

#include <QList>
#include <QObject>
#include <QString>

class QSettings;

// The PC's own settings (poll cycle, chart display, sequencer counter, developer flag, file server, version text)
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

    QString getVersion() const { return mVersion; }
    int getCompany() const { return mCompany; }
    bool getIsWithoutLogo() const { return mIsWithoutLogo; }
#define LSP_GETTER(Name, key, ReadAs, Type, def, lo, hi, setter) Type get##Name() const { return m##Name; }
    LOCAL_SETTINGS_KEYS(LSP_GETTER)
#undef LSP_GETTER
    // The selectable chart spans in ms: 30000, 60000, 120000, 300000.
    QList<qint64> getChartMSecList() const { return mChartMSecList; }
    // Index of the current span in getChartMSecList(); 0 when the span is not one of them.
    int getChartMSecIdx() const;

#define LSP_DECLARE_SETTER(Name, Type) void set##Name(Type value);
#define LSP_SETTER(Name, key, ReadAs, Type, def, lo, hi, setter) \
    LOCAL_SETTINGS_SETTER_##setter(LSP_DECLARE_SETTER, Name, Type)
    LOCAL_SETTINGS_KEYS(LSP_SETTER)
#undef LSP_SETTER
#undef LSP_DECLARE_SETTER
    // The span becomes entry idx of getChartMSecList(), or entry 0 for an index outside the list.
    void setChartMSecIdx(int idx);
    void increaseSequencerPerformedCnt();
    void resetSequencerPerformedCnt();

signals:
    void signalEventStarted();
#define LSP_SIGNAL(Name, key, ReadAs, Type, def, lo, hi, setter) void signalEventChanged##Name();
    LOCAL_SETTINGS_KEYS(LSP_SIGNAL)
#undef LSP_SIGNAL

private:
    void loadVersionText();
    void writeValue(const QString &key, const QVariant &value);
    // Stores, writes and emits once the store has started; does nothing before.
    template<typename T>
    void writeThrough(T &member, T value, const QString &key, void (LocalSettingSProvider::*changed)());

    const QList<qint64> mChartMSecList {30000, 60000, 120000, 300000};
    QString mVersion = QStringLiteral("1.9.69");
    // Fixed by the edition; never read from or written to the store.
    const bool mIsWithoutLogo = false;
    const int mCompany = 1; // COMPANY_RAVE
#define LSP_MEMBER(Name, key, ReadAs, Type, def, lo, hi, setter) Type m##Name = def;
    LOCAL_SETTINGS_KEYS(LSP_MEMBER)
#undef LSP_MEMBER
    QSettings *mSettings = nullptr;
    bool mIsStarted = false;
};
// clang-format on
