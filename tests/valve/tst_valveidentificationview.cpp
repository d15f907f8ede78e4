#include "app/AccessCode.h"
#include "command/ValveSProvider.h"
#include "dialog/DialogTestDriver.h"
#include "valve/ValveIdentificationExDlgModel.h"

#include <QtTest>

using namespace QmlKit;
using Model = ValveIdentificationExDlgModel;

// The identification dialog's view against the scripted valve: texts until the access code
// unlocks the lists, a typed serial number selecting its entries, and Apply writing what is
// chosen in any access mode of the valve.
class TestValveIdentificationView : public QObject
{
    Q_OBJECT
    DialogTestDriver::Fixture mFix;

    static QObject *textField(QObject *row)
    {
        QObject *input = row->property("field").value<QObject *>();
        return input ? input->property("textField").value<QObject *>() : row->property("textField").value<QObject *>();
    }

    // Types a text into an input and leaves it.
    static void type(QObject *row, const QString &text)
    {
        QObject *field = textField(row);
        QVERIFY(field);
        field->setProperty("text", text);
        QMetaObject::invokeMethod(field, "textEdited");
        QMetaObject::invokeMethod(field, "editingFinished");
    }

    static QString shown(DialogTestDriver::View &view, const char *name)
    {
        QObject *item = view.item(name);
        return item ? item->property(item->property("value").isValid() ? "value" : "text").toString() : "<none>";
    }

    bool openLoaded(DialogTestDriver::View &view, Model **model)
    {
        if (!view.open("ValveIdentificationExDlg"))
            return false;
        *model = view.model<Model>();
        return *model && DialogTestDriver::answerUntil(*mFix.valve, [&] { return (*model)->progress() == 100; });
    }

    // Confirms entry in the dialog's PIN dialog; true once its check has answered.
    static bool enterCode(DialogTestDriver::View &view, const QString &entry)
    {
        QPointer<QObject> pin = view.item("passwordDlg");
        if (!pin)
            return false;
        textField(findAny(pin, "inputPIN"))->setProperty("text", entry);
        click(findAny(pin, "confirmButton"));
        return QTest::qWaitFor([&] { return !pin || !pin->property("checking").toBool(); });
    }

private slots:
    void initTestCase()
    {
        mFix.initTestCase();
        QVERIFY(AccessCode::setCode("4711"));
    }
    void init()
    {
        mFix.init();
        mFix.valve->model.state().valveId = "PIF080FAR2A2R00G1A2B00C0DE";
    }
    void cleanup() { mFix.cleanup(); }

    // Loaded values show as texts; "Edit" asks for the code, a wrong one keeps the view locked,
    // the right one shows the lists, and picking an entry marks the dialog edited.
    void lockedUntilTheRightCode()
    {
        DialogTestDriver::View view;
        Model *m = nullptr;
        QVERIFY(openLoaded(view, &m));
        QCOMPARE(shown(view, "serialNumberText"), QStringLiteral("P-I-F-080-F-A-R2-A-2-R00G-1A2B-00C0DE"));
        QCOMPARE(shown(view, "valveModelChoiceTextValue"), QStringLiteral("P : pendulum valve"));
        QCOMPARE(shown(view, "flangeSizeChoiceTextValue"), QStringLiteral("080 : DN 80"));
        QCOMPARE(shown(view, "commInterfaceChoiceTextValue"), QStringLiteral("R2 : RS232"));
        QCOMPARE(shown(view, "quantityOfSensorsChoiceTextValue"), QStringLiteral("2 : two sensors"));
        QCOMPARE(shown(view, "versionText"), QStringLiteral("00G"));
        QCOMPARE(shown(view, "productNumberText"), QStringLiteral("1A2B-00C0DE"));
        QVERIFY(!view.item("valveModelChoiceList")->property("visible").toBool());
        QVERIFY(!view.item("applyButton")->property("enabled").toBool());
        QVERIFY(!m->isEdit());

        click(view.item("editButton"));
        QVERIFY(enterCode(view, "1234"));
        QVERIFY(!view.dialog->property("unlock").toBool());
        QVERIFY(view.item("passwordDlg")->property("visible").toBool());
        QVERIFY(enterCode(view, "4711"));
        QTRY_VERIFY(view.dialog->property("unlock").toBool());
        QVERIFY(view.item("valveModelChoiceList")->property("visible").toBool());
        QVERIFY(!view.item("valveModelChoiceText")->property("visible").toBool());
        QVERIFY(view.item("applyButton")->property("enabled").toBool());
        QVERIFY(!view.item("editButton")->property("enabled").toBool());

        QObject *combo = view.item("valveTypeChoiceList")->property("combo").value<QObject *>();
        combo->setProperty("currentIndex", 3);
        QMetaObject::invokeMethod(combo, "activated", Q_ARG(int, 3));
        QVERIFY(m->isEdit());
        view.close();
    }

    // A typed serial number selects its entries and product numbers and shows rebuilt; one
    // that names no entries is marked and changes nothing. Apply then writes the choice,
    // without asking for local access, and the valve keeps it.
    void typedSerialNumberIsApplied_data()
    {
        QTest::addColumn<bool>("withEx"); // the valve has parameter 13
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QList<qint64>>("kept");
        const QList<qint64> factory {1, 2, 1, 4, 1, 1, 3, 1, 2, 0, 0, 16, 0x1a2b, 0xc0de};
        const QList<qint64> typedValues {2, 1, 2, 6, 2, 4, 11, 3, 1, 1, 2, 10, 0x00ff, 0xabcdef};
        QList<qint64> noEx = typedValues;
        noEx[13] = 0xc0de;
        QList<qint64> noExGiven = typedValues;
        noExGiven[13] = 0;
        QTest::newRow("with extension") << true << "B C E 160 K S PB C 1 R12A 00FF ABCDEF" << true
                                        << "B-C-E-160-K-S-PB-C-1-R12A-00FF-ABCDEF" << typedValues;
        QTest::newRow("no extension typed")
            << true << "BCE160KSPBC1R12A00FF" << true << "B-C-E-160-K-S-PB-C-1-R12A-00FF-0000" << noExGiven;
        QTest::newRow("valve without extension")
            << false << "B-C-E-160-K-S-PB-C-1-R12A-00FF-ABCDEF" << true << "B-C-E-160-K-S-PB-C-1-R12A-00FF" << noEx;
        QTest::newRow("no serial number") << true << "B-C-E-160" << false << "B-C-E-160" << factory;
    }
    void typedSerialNumberIsApplied()
    {
        QFETCH(bool, withEx);
        QFETCH(QString, typed);
        QFETCH(bool, ok);
        QFETCH(QString, shown);
        QFETCH(QList<qint64>, kept);
        SimValveState &s = mFix.valve->model.state();
        if (!withEx)
            s.maintenance.absentParams = {13};
        DialogTestDriver::View view;
        Model *m = nullptr;
        QVERIFY(openLoaded(view, &m));
        view.dialog->setProperty("unlock", true);
        QCOMPARE(view.item("productNumberExField")->property("visible").toBool(), withEx);
        QObject *serial = view.item("serialNumberField");
        type(serial, typed);
        QCOMPARE(textField(serial)->property("text").toString(), shown);
        QCOMPARE(serial->property("isError").toBool(), !ok);
        QCOMPARE(m->isEdit(), ok);

        mFix.valve->sent.clear();
        click(view.item("applyButton"));
        QVERIFY(!view.item("changeAccessDlg"));
        if (!ok) {
            QVERIFY(mFix.valve->sent.isEmpty());
            QCOMPARE(mFix.valve->pending(), 0);
            view.close();
            return;
        }
        QCOMPARE(m->step(), int(Model::StepWriteStart));
        QVERIFY(DialogTestDriver::answerUntil(*mFix.valve, [&] { return m->step() == Model::StepReady; }));
        for (int i = 0; i < kept.size(); ++i)
            QCOMPARE(s.maintenance.params[i], kept[i]);
        QVERIFY(!m->isEdit());
        QCOMPARE(textField(serial)->property("text").toString(), shown);
        view.close();
    }
};

QTEST_MAIN(TestValveIdentificationView)
#include "tst_valveidentificationview.moc"
