#include "app/AccessCode.h"
#include "command/ValveSProvider.h"
#include "dialog/DialogTestDriver.h"
#include "valve/ValveParamExDlgModel.h"

#include <QtTest>

using namespace QmlKit;
using Model = ValveParamExDlgModel;

// The valve-parameter window against the scripted valve: its ten pages, the row brought into
// view, the value input, the factory reset behind the PIN dialog and the close confirmation
// that offers the file.
class TestValveParamExView : public QObject
{
    Q_OBJECT
    DialogTestDriver::Fixture mFix;
    DialogTestDriver::View mView;
    QTemporaryDir mDir;

    Model *open() { return mView.openModel<Model>("ValveParamExDlg"); }
    bool finish(Model *m)
    {
        return DialogTestDriver::answerUntil(*mFix.valve, [m] { return m->step() == Model::StepReady; });
    }
    QObject *list() const { return mView.item("paramList"); }
    // The row at the top of the list's view.
    int topRow() const
    {
        QObject *view = list();
        int row = -1;
        QMetaObject::invokeMethod(view, "indexAt", Q_RETURN_ARG(int, row), Q_ARG(qreal, 1.0),
                                  Q_ARG(qreal, view->property("contentY").toReal() + 1.0));
        return row;
    }
    QObject *valueInput(int row) const
    {
        QObject *rowItem = findAny(mView.dialog, QStringLiteral("paramRow%1").arg(row));
        return rowItem ? findAny(rowItem, "valueInput") : nullptr;
    }
    QObject *visiblePopup(const char *name) const
    {
        for (QObject *o : mView.dialog->findChildren<QObject *>(name)) {
            if (o->property("visible").toBool())
                return o;
        }
        return nullptr;
    }
    QStringList writes() const
    {
        QStringList out;
        for (const QString &c : mFix.valve->sent) {
            if (!c.startsWith("b:") && !c.startsWith("i:"))
                out << c;
        }
        return out;
    }

private slots:
    void initTestCase()
    {
        mFix.initTestCase();
        QVERIFY(AccessCode::setCode("4711"));
    }
    void init() { mFix.init(); }
    void cleanup()
    {
        if (mView.dialog)
            mView.close();
        mFix.cleanup();
    }

    // Opens on the first page without reading; each page button shows its ten rows, and a
    // row a step or the file handles is brought into view on its page.
    void pagesAndRowInView()
    {
        Model *m = open();
        QVERIFY(m);
        QCOMPARE(mView.dialog->property("titleText").toString(), QStringLiteral("Valve parameters"));
        QVERIFY(mFix.valve->sent.isEmpty());
        QCOMPARE(mView.dialog->property("currentPage").toInt(), 0);
        QCOMPARE(topRow(), 0);
        for (int page : {3, 10, 1}) {
            QObject *button = mView.item(QStringLiteral("pageButton%1").arg(page).toUtf8());
            QVERIFY(button);
            QMetaObject::invokeMethod(button, "click");
            QCOMPARE(topRow(), (page - 1) * 10);
        }
        QVERIFY(!mView.item("pageButton11"));
        QFile f(mDir.filePath("row57.txt"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("5700002a\n");
        f.close();
        m->onCommandReadFromFile(QUrl::fromLocalFile(f.fileName()).toString());
        QCOMPARE(mView.dialog->property("currentPage").toInt(), 5);
        QCOMPARE(topRow(), 50);
        QObject *input = valueInput(57);
        QVERIFY(input);
        QCOMPARE(input->property("textField").value<QObject *>()->property("text").toString(), QStringLiteral("42"));
    }

#ifdef VALVE_TEST_SEAMS
    // These read the whole table, a hundred steps: they run at the test step period only.

    // A value typed into a row edits it, within the table's range; leaving a row that was never
    // read edits nothing.
    void typedValues()
    {
        Model *m = open();
        QVERIFY(m);
        QObject *input = valueInput(3);
        QVERIFY(input);
        QObject *field = input->property("textField").value<QObject *>();
        QMetaObject::invokeMethod(input, "commit");
        QVERIFY(!m->isEdit());
        QCOMPARE(m->onCommandGetParamItem(3)->textValue(), QString());

        m->onCommandReadFromController();
        QVERIFY(finish(m));
        // The read has brought its last row into view.
        QCOMPARE(topRow(), 90);
        QMetaObject::invokeMethod(mView.item("pageButton1"), "click");
        input = valueInput(3);
        QVERIFY(input);
        field = input->property("textField").value<QObject *>();
        QCOMPARE(field->property("text").toString(), QStringLiteral("4"));
        field->setProperty("text", "-15");
        QMetaObject::invokeMethod(input, "commit");
        QCOMPARE(m->onCommandGetParamItem(3)->textValue(), QStringLiteral("-15"));
        QVERIFY(m->onCommandGetParamItem(3)->isEdit());
        QVERIFY(m->isEdit());
        field->setProperty("text", "2000000");
        QMetaObject::invokeMethod(input, "commit");
        QCOMPARE(m->onCommandGetParamItem(3)->textValue(), QStringLiteral("1048575"));
    }

    // "Factory reset" goes out only after the right access code; a wrong one sends nothing.
    void factoryResetBehindPin()
    {
        Model *m = open();
        QVERIFY(m);
        QMetaObject::invokeMethod(mView.item("factoryResetButton"), "click");
        QObject *pin = visiblePopup("passwordDlg");
        QVERIFY(pin);
        QObject *pinField = findAny(pin, "inputPIN")->property("textField").value<QObject *>();
        pinField->setProperty("text", "1234");
        QMetaObject::invokeMethod(pin, "confirm");
        QTRY_VERIFY(!pin->property("isOK").toBool());
        QVERIFY(mFix.valve->sent.isEmpty());
        pinField->setProperty("text", "4711");
        QMetaObject::invokeMethod(pin, "confirm");
        QTRY_COMPARE(mFix.valve->sent.value(0), QStringLiteral("f:01"));
        QVERIFY(finish(m));
        QCOMPARE(mFix.valve->sent.size(), 101);
    }

    // Closing an edited table asks whether to save it to a file: "Don't Save" closes and writes
    // nothing to the valve; "Save" asks for the file and closes once it is saved.
    void closeConfirmation_data()
    {
        QTest::addColumn<QByteArray>("button");
        QTest::newRow("don't save") << QByteArray("dontSaveButton");
        QTest::newRow("save") << QByteArray("saveButton");
    }
    void closeConfirmation()
    {
        QFETCH(QByteArray, button);
        Model *m = open();
        QVERIFY(m);
        m->onCommandReadFromController();
        QVERIFY(finish(m));
        m->onCommandGetParamItem(20)->editValue(26);
        QMetaObject::invokeMethod(mView.dialog, "requestClose");
        QObject *confirm = visiblePopup("closeConfirmDlg");
        QVERIFY(confirm);
        QCOMPARE(confirm->property("titleText").toString(), QStringLiteral("Save loaded data"));
        QCOMPARE(confirm->property("contentText").toString(),
                 QStringLiteral("Valve parameters not saved.<br>Save valve parameters to file prior to exit?"));
        QMetaObject::invokeMethod(findAny(confirm, button), "click");
        QPointer<QObject> dialog = mView.dialog;
        if (button == "saveButton") {
            QVERIFY(mView.dialog->property("closeAfterSave").toBool());
            QVERIFY(dialog->property("visible").toBool());
            QObject *fileDialog = mView.item("saveFileDialog");
            QVERIFY(fileDialog && fileDialog->property("visible").toBool());
            // The offscreen platform's file dialog says this once; the test answers it itself.
            warnings().removeAll(QStringLiteral("This plugin does not support propagateSizeHints()"));
            QMetaObject::invokeMethod(fileDialog, "close");
            const QString path = mDir.filePath("closing.txt");
            QMetaObject::invokeMethod(mView.dialog, "saveTo", Q_ARG(QVariant, QUrl::fromLocalFile(path).toString()));
            QFile f(path);
            QVERIFY(f.open(QIODevice::ReadOnly));
            QVERIFY(f.readAll().contains("\n2000001a\n"));
        }
        QTRY_VERIFY(!dialog || !dialog->property("visible").toBool());
        QCOMPARE(writes(), QStringList());
    }
#endif
};

QTEST_MAIN(TestValveParamExView)
#include "tst_valveparamexview.moc"
