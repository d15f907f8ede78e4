#include "dialog/DialogTestDriver.h"
#include "fieldbus/InterfaceSetupEtherNETDlgModel.h"
#include "fieldbus/InterfaceSetupLogicDlgModel.h"
#include "fieldbus/InterfaceSetupRS232DlgModel.h"
#include "fieldbus/InterfaceStatusLogicDlgModel.h"
#include "fieldbus/InterfaceStatusRS232DlgModel.h"

#include <QtTest>

#include <memory>

// Rules the logic, serial and Ethernet models share, one table each: an Apply of a value wider
// than its field on the wire sends nothing, and closing reloads the provider's cache from the
// serial and Ethernet setups only.
using DialogTestDriver::answerUntil;
using DialogTestDriver::callWith;

namespace {
template<std::size_t N> std::array<int, N> arrayOf(const QList<int> &values)
{
    std::array<int, N> a {};
    for (std::size_t i = 0; i < N && int(i) < values.size(); ++i)
        a[i] = values.at(int(i));
    return a;
}

std::unique_ptr<DialogModelBase> make(const QByteArray &model)
{
    if (model == "logic setup")
        return std::make_unique<InterfaceSetupLogicDlgModel>();
    if (model == "logic status")
        return std::make_unique<InterfaceStatusLogicDlgModel>();
    if (model == "serial setup")
        return std::make_unique<InterfaceSetupRS232DlgModel>();
    if (model == "serial status")
        return std::make_unique<InterfaceStatusRS232DlgModel>();
    return std::make_unique<InterfaceSetupEtherNETDlgModel>();
}

void apply(DialogModelBase *m, const QByteArray &model, const QList<int> &values)
{
    if (model == "logic setup")
        callWith(*static_cast<InterfaceSetupLogicDlgModel *>(m), &InterfaceSetupLogicDlgModel::onCommandApply,
                 arrayOf<5>(values));
    else if (model == "serial setup")
        callWith(*static_cast<InterfaceSetupRS232DlgModel *>(m), &InterfaceSetupRS232DlgModel::onCommandApply,
                 arrayOf<14>(values));
    else
        callWith(*static_cast<InterfaceSetupEtherNETDlgModel *>(m), &InterfaceSetupEtherNETDlgModel::onCommandApply,
                 arrayOf<22>(values));
}

bool isReady(const DialogModelBase &m)
{
    return m.strStatus() == QStringLiteral("ready") || m.strStatus().startsWith(QStringLiteral("scan-rate"));
}
} // namespace

class TestInterfaceIoRules : public QObject
{
    Q_OBJECT
    DialogTestDriver::Fixture mFix;

private slots:
    void initTestCase() { mFix.initTestCase(); }
    void init()
    {
        mFix.init();
        QVERIFY(simSetInterface(mFix.valve->model.state().config, "ethernet"));
    }
    void cleanup() { mFix.cleanup(); }

    // Codes are one digit on the wire and the RS485 address three: a wider value would shift
    // every later field, so the Apply says so and sends nothing.
    void tooWideNotSent_data()
    {
        QTest::addColumn<QByteArray>("model");
        QTest::addColumn<QList<int>>("values");
        QTest::newRow("logic, learn range 10") << QByteArray("logic setup") << QList<int> {0, 0, 0, 0, 10};
        QTest::newRow("logic, negative") << QByteArray("logic setup") << QList<int> {-1, 0, 0, 0, 0};
        QTest::newRow("serial, baud rate 10")
            << QByteArray("serial setup") << QList<int> {10, 0, 0, 0, 0, 0, 5, 0, 0, 0, 0, 0, 1, 1000};
        QTest::newRow("serial, address 1000")
            << QByteArray("serial setup") << QList<int> {6, 0, 0, 0, 1, 0, 1000, 0, 0, 0, 0, 0, 1, 1000};
        QTest::newRow("serial, negative address")
            << QByteArray("serial setup") << QList<int> {6, 0, 0, 0, 1, 0, -1, 0, 0, 0, 0, 0, 1, 1000};
        QTest::newRow("serial, position range 10")
            << QByteArray("serial setup") << QList<int> {6, 0, 0, 0, 1, 0, 5, 0, 0, 0, 0, 0, 10, 1000};
        const QList<int> ethernet {192, 168, 0, 5, 255, 255, 255, 0, 192, 168, 0, 1, 0, 501, 502};
        QTest::newRow("Ethernet, termination 10")
            << QByteArray("Ethernet setup") << ethernet + QList<int> {10, 0, 0, 0, 0, 1, 1000};
        QTest::newRow("Ethernet, command set -1")
            << QByteArray("Ethernet setup") << ethernet + QList<int> {0, -1, 0, 0, 0, 1, 1000};
        QTest::newRow("Ethernet, position range 12")
            << QByteArray("Ethernet setup") << ethernet + QList<int> {0, 0, 0, 0, 0, 12, 1000};
    }
    void tooWideNotSent()
    {
        QFETCH(QByteArray, model);
        QFETCH(QList<int>, values);
        if (model == "logic setup")
            QVERIFY(simSetInterface(mFix.valve->model.state().config, "logic"));
        auto m = make(model);
        QVERIFY(answerUntil(*mFix.valve, [&] { return isReady(*m); }));
        mFix.valve->sent.clear();
        apply(m.get(), model, values);
        QCOMPARE(m->errMsg2(), QStringLiteral("value out of range"));
        QCOMPARE(m->strStatus(), QStringLiteral("ready"));
        QVERIFY(!m->isStepTimerActive());
        QCoreApplication::processEvents();
        QVERIFY(mFix.valve->sent.isEmpty());
    }

    // Closing a setup that writes the serial side reloads the provider's cache, its own token
    // released first; the logic setup and the status dialogs do not.
    void closingReloads_data()
    {
        QTest::addColumn<QByteArray>("model");
        QTest::addColumn<bool>("reloads");
        QTest::newRow("serial setup") << QByteArray("serial setup") << true;
        QTest::newRow("Ethernet setup") << QByteArray("Ethernet setup") << true;
        QTest::newRow("logic setup") << QByteArray("logic setup") << false;
        QTest::newRow("logic status") << QByteArray("logic status") << false;
        QTest::newRow("serial status") << QByteArray("serial status") << false;
    }
    void closingReloads()
    {
        QFETCH(QByteArray, model);
        QFETCH(bool, reloads);
        auto m = make(model);
        QSignalSpy requests(mFix.p, &ValveSProvider::signalCommandRequest);
        m.reset();
        QCOMPARE(requests.count(), reloads ? 1 : 0);
        if (reloads) {
            const ValveRequestDto reload = requests.first().at(0).value<ValveRequestDto>();
            QCOMPARE(reload.mCommand, QStringLiteral("i:83"));
            QCOMPARE(reload.mRequester, static_cast<void *>(mFix.p));
        }
    }
};

QTEST_MAIN(TestInterfaceIoRules)
#include "tst_interfaceiorules.moc"
