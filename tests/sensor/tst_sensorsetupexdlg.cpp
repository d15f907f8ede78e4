#include "SensorSetupExFixture.h"
#include "support/AppLogCapture.h"
#include "support/ScriptedValve.h"

#include <QtTest>

#include <memory>

// The extended sensor setup model at the provider's boundary: a scripted valve built on the
// simulated valve's model answers the 37 items; the provider's own load stays out of the way.
using namespace SensorSetupExFixture;

namespace {

using Edit = void (Model::*)();
using Change = std::function<void(Shown &)>;

} // namespace
Q_DECLARE_METATYPE(Edit)
Q_DECLARE_METATYPE(Change)

class TestSensorSetupExDlg : public QObject
{
    Q_OBJECT
    ValveSProvider *p = testProvider();
    std::unique_ptr<ScriptedValve> mValve;

    QByteArray &valveItem(const QByteArray &number) { return mValve->model.state().config.sensorEx[number]; }

    // A model that has loaded every item.
    std::unique_ptr<FastModel> loaded()
    {
        auto m = std::make_unique<FastModel>();
        if (!QTest::qWaitFor([&] { return isReady(*m); }, 5000))
            return nullptr;
        return m;
    }

    // The extended items sent since the last call, in order.
    QStringList itemRequests()
    {
        QStringList items;
        for (const QString &c : qAsConst(mValve->sent))
            if (c.startsWith(QLatin1String("i:12")) || c.startsWith(QLatin1String("s:12")))
                items << c;
        mValve->sent.clear();
        return items;
    }

private slots:
    void init()
    {
        mValve = std::make_unique<ScriptedValve>(p, ScriptedValve::Delivery::Auto);
        p->setLoadProgress(32);
    }
    void cleanup() { mValve.reset(); }

    // Opening reads every item once, in plan order, and shows each as its kind says.
    void loadShowsEveryItem()
    {
        auto m = std::make_unique<FastModel>();
        QSignalSpy completed(m.get(), &Model::signalEventCompletedLoad);
        QCOMPARE(m->strStatus(), QStringLiteral("loading"));
        QCOMPARE(m->progress(), 50);
        QTRY_VERIFY(isReady(*m));
        QCOMPARE(itemRequests(), planReads());
        QCOMPARE(completed.count(), 1);
        QCOMPARE(m->strStatus(), QStringLiteral("ready"));
        QCOMPARE(m->progress(), 100);
        QVERIFY(!m->isEdit());
        QVERIFY(flagged(*m).isEmpty());

        QCOMPARE(m->s01Selection(), 1);
        QCOMPARE(m->s02Selection(), 1);
        QCOMPARE(m->s01UnitIdx(), 4);
        QCOMPARE(m->s01FullScale(), QStringLiteral("1000.0000"));
        QCOMPARE(m->s01DigiValue(), QStringLiteral("500.000000"));
        QCOMPARE(m->s01ZeroAdjOffsetLimMin(), QStringLiteral("-5.00"));
        QCOMPARE(m->s01ZeroAdjOffsetValue(), QStringLiteral("0.12"));
        QCOMPARE(m->s01Scale(), QStringLiteral("1.000000"));
        QCOMPARE(m->s02FullScale(), QStringLiteral("0.2500"));
        QCOMPARE(m->s02DigiValue(), QStringLiteral("0.062500"));
        QCOMPARE(m->s02ScaleOffset(), QStringLiteral("0.015"));
        QCOMPARE(m->s02ScaleZeroPoint(), 1);
        QCOMPARE(m->s02LogSensorVoltAtFullScale(), QStringLiteral("9.500000"));
        QCOMPARE(m->crossoverModIdx(), 0);
        QCOMPARE(m->crossoverLow(), QStringLiteral("2.0000"));
        QCOMPARE(m->crossoverHigh(), QStringLiteral("5.0000"));
        QCOMPARE(m->crossoverDela(), QStringLiteral("1.50"));
    }

    // Replies that are no number load as 0; an index item without its value is read again.
    void garbageRepliesLoadAsZero()
    {
        valveItem("12111") = "n/a";
        valveItem("12110") = "x";
        int asked = 0;
        mValve->model.addHandler("i:12131", [&asked](SimValveState &, const QByteArray &) -> QByteArray {
            return ++asked == 1 ? "i:12131" : "i:121311";
        });
        auto m = loaded();
        QVERIFY(m);
        QCOMPARE(m->s01FullScale(), QStringLiteral("0.0000"));
        QCOMPARE(m->s01DigiValue(), QStringLiteral("0.000000"));
        QCOMPARE(m->s01UnitIdx(), 0);
        QCOMPARE(asked, 2);
        QCOMPARE(m->s01ZeroAdjEnable(), 1);
        QCOMPARE(m->errMsg(), QString());
    }

    // One edited item: one write with the Apply's value as its kind converts it, one read back.
    void applyWritesOnlyTheEditedItem_data()
    {
        QTest::addColumn<Edit>("edit");
        QTest::addColumn<Change>("change");
        QTest::addColumn<QString>("write");
        QTest::addColumn<QString>("read");
        QTest::newRow("full scale as typed") << Edit(&Model::onCommandSetEditS02FullScale)
                                             << Change([](Shown &s) { s.s02FullScale = "0.5"; }) << "s:122110.5"
                                             << "i:12211";
        QTest::newRow("digital value of the Apply's full scale")
            << Edit(&Model::onCommandSetEditS01DigiValue) << Change([](Shown &s) {
                   s.s01DigiValue = "12.3456789";
                   s.s01FullScale = "1000";
               })
            << "s:1210212346"
            << "i:12102";
        QTest::newRow("zero adjust offset")
            << Edit(&Model::onCommandSetEditS01ZeroAdjOffsetValue)
            << Change([](Shown &s) { s.s01ZeroAdjOffsetValue = "1.25"; }) << "s:1213012500"
            << "i:12130";
        QTest::newRow("negative limit") << Edit(&Model::onCommandSetEditS02ZeroAdjOffsetLimMin)
                                        << Change([](Shown &s) { s.s02ZeroAdjOffsetLimMin = "-0.3"; }) << "s:12232-3000"
                                        << "i:12232";
        QTest::newRow("scale offset") << Edit(&Model::onCommandSetEditS01ScaleOffset)
                                      << Change([](Shown &s) { s.s01ScaleOffset = "0.123456"; }) << "s:1211812346"
                                      << "i:12118";
        QTest::newRow("unit") << Edit(&Model::onCommandSetEditS02UnitIdx) << Change([](Shown &s) { s.s02UnitIdx = 8; })
                              << "s:122108"
                              << "i:12210";
        QTest::newRow("neither port selected") << Edit(&Model::onCommandSetEditSelection) << Change([](Shown &s) {
            s.s01Selection = 0;
            s.s02Selection = 0;
        }) << "s:120000"
                                               << "i:12000";
        QTest::newRow("crossover high") << Edit(&Model::onCommandSetEditCrossoverHigh)
                                        << Change([](Shown &s) { s.crossoverHigh = "7.5"; }) << "s:1200475000"
                                        << "i:12004";
    }
    void applyWritesOnlyTheEditedItem()
    {
        QFETCH(Edit, edit);
        QFETCH(Change, change);
        QFETCH(QString, write);
        QFETCH(QString, read);
        auto m = loaded();
        QVERIFY(m);
        QSignalSpy completed(m.get(), &Model::signalEventCompletedLoad);
        itemRequests();
        Shown shown(*m);
        change(shown);
        (m.get()->*edit)();
        shown.applyTo(*m);
        QCOMPARE(m->strStatus(), QStringLiteral("writting"));
        QTRY_VERIFY(isReady(*m));
        QCOMPARE(itemRequests(), (QStringList {write, read}));
        QVERIFY2(flagged(*m).isEmpty(), qPrintable(flagged(*m).join(',')));
        QVERIFY(!m->isEdit());
        QCOMPARE(m->progress(), 100);
        QCOMPARE(completed.count(), 0);
        // The model shows what it loaded; only the read-back's flags follow an Apply.
        QCOMPARE(Shown(*m).s01FullScale, QStringLiteral("1000.0000"));
    }

    // A value the valve keeps unchanged is flagged and keeps the dialog in edit mode; an Apply
    // with nothing edited sends nothing, even then: it clears the flags and passes every step.
    void applyWithoutEditSendsNothing()
    {
        auto m = loaded();
        QVERIFY(m);
        mValve->model.addHandler("s:12110", [](SimValveState &, const QByteArray &line) { return line; });
        Shown shown(*m);
        shown.s01UnitIdx = 2;
        m->onCommandSetEditS01UnitIdx();
        itemRequests();
        shown.applyTo(*m);
        QTRY_VERIFY(isReady(*m));
        QCOMPARE(itemRequests(), (QStringList {"s:121102", "i:12110"}));
        QCOMPARE(flagged(*m), QStringList {"S01UnitIdx"});
        QVERIFY(m->isEdit());
        QCOMPARE(m->s01UnitIdx(), 4);

        QSignalSpy status(m.get(), &Model::signalEventChangedStrStatus);
        QSignalSpy completed(m.get(), &Model::signalEventCompletedLoad);
        shown.applyTo(*m);
        QVERIFY(flagged(*m).isEmpty()); // cleared when the Apply starts
        QCOMPARE(m->strStatus(), QStringLiteral("writting"));
        QTRY_VERIFY(isReady(*m));
        QCOMPARE(itemRequests(), QStringList());
        QStringList shownStatus;
        for (const QList<QVariant> &s : qAsConst(status))
            shownStatus << s.at(0).toString();
        QCOMPARE(shownStatus, (QStringList {"writting", "loading", "ready"}));
        QCOMPARE(m->progress(), 100);
        QVERIFY(!m->isEdit());
        QCOMPARE(completed.count(), 0);

        // Edited again, the item goes out again.
        m->onCommandSetEditS01UnitIdx();
        shown.applyTo(*m);
        QTRY_VERIFY(isReady(*m));
        QCOMPARE(itemRequests(), (QStringList {"s:121102", "i:12110"}));
    }

    // A refused write shows the valve's text and goes on; the read-back flags what it kept.
    void refusedWriteIsShownAndFlagged()
    {
        auto m = loaded();
        QVERIFY(m);
        mValve->refuse("s:12217", "E:000041", 1);
        Shown shown(*m);
        shown.s02FilterSec = "2.5";
        shown.crossoverDela = "3";
        m->onCommandSetEditS02FilterSec();
        m->onCommandSetEditCrossoverDela();
        itemRequests();
        shown.applyTo(*m);
        QTRY_VERIFY(isReady(*m));
        QCOMPARE(itemRequests(), (QStringList {"s:122172.5", "s:120023", "i:12217", "i:12002"}));
        QCOMPARE(m->errMsg2(), QStringLiteral("E:000041"));
        QCOMPARE(flagged(*m), QStringList {"S02FilterSec"});
        QCOMPARE(valveItem("12002"), QByteArray("3"));
        QVERIFY(m->isEdit());
        // The next Apply clears the text before it writes.
        mValve->hold("s:12217");
        shown.applyTo(*m);
        QCOMPARE(m->errMsg2(), QString());
    }

    // A failed exchange repeats its step, a write and a read alike, showing "protocol error".
    void failedExchangesRepeat()
    {
        auto m = loaded();
        QVERIFY(m);
        mValve->fail("s:12119", 2);
        mValve->fail("i:12119", 1);
        Shown shown(*m);
        shown.s01Scale = "1.5";
        m->onCommandSetEditS01Scale();
        itemRequests();
        shown.applyTo(*m);
        QTRY_VERIFY(isReady(*m));
        QCOMPARE(itemRequests(), (QStringList {"s:121191.5", "s:121191.5", "s:121191.5", "i:12119", "i:12119"}));
        QVERIFY(flagged(*m).isEmpty());
        QCOMPARE(m->errMsg(), QString());
    }

    // A valve that refuses the selection read has no extended items: the plan stops there.
    void refusedSelectionStops_data()
    {
        QTest::addColumn<bool>("afterApply");
        QTest::newRow("while opening") << false;
        QTest::newRow("reading back") << true;
    }
    void refusedSelectionStops()
    {
        QFETCH(bool, afterApply);
        std::unique_ptr<FastModel> m;
        if (afterApply) {
            m = loaded();
            QVERIFY(m);
            mValve->refuse("i:12000");
            itemRequests();
            m->onCommandSetEditSelection();
            Shown(*m).applyTo(*m);
        } else {
            mValve->refuse("i:12000");
            m = std::make_unique<FastModel>();
        }
        QSignalSpy error(m.get(), &Model::signalEventOccurErr);
        QTRY_COMPARE(error.count(), 1);
        QCOMPARE(m->step(), Model::kReadStep);
        QCOMPARE(m->strStatus(), QStringLiteral("loading"));
        QCOMPARE(m->progress(), 50);
        QCOMPARE(m->errMsg(), QStringLiteral("E:000020"));
        QVERIFY(!m->isStepTimerActive());
        QCOMPARE(mValve->commands("i:12000").size(), 1);
        QCOMPARE(mValve->commands("i:121").size(), 0);
    }

    // A reply for another requester, or for this model at another step, changes nothing; nor
    // does a late reply of a plan that an Apply restarted, though it answers the same step.
    void foreignRepliesChangeNothing()
    {
        mValve = std::make_unique<ScriptedValve>(p, ScriptedValve::Delivery::Pumped);
        auto m = std::make_unique<FastModel>();
        QTRY_COMPARE(mValve->pending(), 1);
        const ValveRequestDto selection = mValve->requests().last();
        QCOMPARE(selection.mCommand, QStringLiteral("i:12000"));

        int other = 0;
        ValveRequestDto foreign = selection;
        foreign.mRequester = &other;
        foreign.mRequesterSerial = p->requesterSerial(&other);
        p->onResponseData(replyTo(foreign, true, "i:120002"));
        ValveRequestDto otherStep = selection;
        otherStep.mCommand = otherStep.mRespPrefix = QStringLiteral("i:12121");
        otherStep.mProcFunc = &ValveSProvider::staticProcReadS01ExAnalActive;
        p->onResponseData(replyTo(otherStep, true, "i:121211"));
        QCOMPARE(m->step(), Model::kReadStep);
        QCOMPARE(m->s02Selection(), 0);
        QCOMPARE(m->s01AnalActive(), 0);
        QVERIFY(!m->isStepTimerActive());

        // The load's selection reply is held while an Apply writes the selection and asks again.
        mValve->hold("i:12000");
        QVERIFY(mValve->pumpOne());
        QCOMPARE(mValve->held().size(), 1);
        m->onCommandSetEditSelection();
        Shown shown(*m);
        shown.s01Selection = 1;
        shown.s02Selection = 0;
        shown.applyTo(*m);
        QTRY_VERIFY(mValve->pending() > 0);
        QVERIFY(mValve->pumpOne()); // "s:120001"
        QTRY_VERIFY(mValve->pending() > 0);
        QVERIFY(mValve->pumpOne()); // "i:12000", held
        QCOMPARE(mValve->held().size(), 2);
        QCOMPARE(m->step(), Model::kReadStep);
        mValve->release(0); // the load's "3": bit 1 would be flagged
        QCOMPARE(m->step(), Model::kReadStep);
        QVERIFY(flagged(*m).isEmpty());
        mValve->release(0);
        QTRY_VERIFY(isReady(*m));
        QVERIFY(flagged(*m).isEmpty());
        QCOMPARE(valveItem("12000"), QByteArray("1"));
    }

    // Every reply slot logs its signature, a read slot the raw reply after it.
    void replySlotsLog()
    {
        AppLogCapture log;
        auto m = loaded();
        QVERIFY(m);
        QCOMPARE(log.count("[mivu_debug][ void SensorSetupExDlgModel::onValveReadedS01ExUnit("
                           "ValveResponseSimpleValueDto) ] \"i:121104\""),
                 1);
        m->onCommandSetEditCrossoverModIdx();
        Shown(*m).applyTo(*m);
        QTRY_VERIFY(isReady(*m));
        QCOMPARE(log.count("[mivu_debug][ void SensorSetupExDlgModel::onValveWrittenCrossoverMod(ValveResponseDto) ]"),
                 1);
    }

    // The provider's access mode, RS-232 test flag and sensor version follow at once.
    void followsTheProvider()
    {
        Model m;
        QSignalSpy support(&m, &Model::signalEventChangedIsSensor02Support);
        int token = 0;
        mValve->model.state().config.hwConfig = "10220000";
        p->readHWConfig(&token, 0);
        QTRY_VERIFY(m.isSensor02Support());
        mValve->model.state().config.hwConfig = "10210000";
        p->readHWConfig(&token, 0);
        QTRY_VERIFY(!m.isSensor02Support());
        QCOMPARE(support.count(), 2);
        p->setIsRS232Test(true);
        QVERIFY(m.isRS232Test());
        p->setIsRS232Test(false);
        QVERIFY(!m.isRS232Test());
    }

    // Closing asks the provider to read the valve again; a reply still travelling reaches nobody.
    void closingReloads()
    {
        mValve = std::make_unique<ScriptedValve>(p, ScriptedValve::Delivery::Pumped);
        auto m = std::make_unique<FastModel>();
        QTRY_COMPARE(mValve->pending(), 1);
        m.reset();
        QCOMPARE(mValve->sent.last(), QStringLiteral("i:83"));
        QSignalSpy read(p, &ValveSProvider::signalEventReadedSensorExSelection);
        QVERIFY(mValve->pumpOne());
        QCOMPARE(read.count(), 0);
    }
};

QTEST_MAIN(TestSensorSetupExDlg)
#include "tst_sensorsetupexdlg.moc"
