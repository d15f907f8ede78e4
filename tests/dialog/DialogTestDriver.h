#pragma once

// Drives a dialog model against the scripted valve: answers each request as the model's step
// timer sends it, until the condition holds or the time is up.

#include "app/TypeRegistration.h"
#include "dialog/DialogModelBase.h"
#include "qmlkit/QmlKitFixture.h"
#include "support/ScriptedValve.h"
#include "support/TestEnvironment.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QTest>

#include <array>
#include <functional>
#include <memory>
#include <utility>

namespace DialogTestDriver {

inline bool answerUntil(ScriptedValve &valve, const std::function<bool()> &done, int timeoutMs = 10000)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > timeoutMs)
            return false;
        // A pending request is answered at once; otherwise the step timer has yet to send one.
        if (!valve.pumpOne())
            QTest::qWait(1);
    }
    return true;
}

// A model made now and answered until ready(model) holds, with the requests it sent forgotten;
// null when it did not get there.
template<typename Model, typename Ready> std::unique_ptr<Model> loadedModel(ScriptedValve &valve, Ready ready)
{
    auto model = std::make_unique<Model>();
    if (!answerUntil(valve, [&] { return ready(*model); }))
        return nullptr;
    valve.sent.clear();
    return model;
}

// Calls the model's slot with the values as its int arguments, in order (an Apply of many).
template<typename Model, typename... Args, std::size_t N, std::size_t... I>
void callWith(Model &model, void (Model::*slot)(Args...), const std::array<int, N> &values, std::index_sequence<I...>)
{
    (model.*slot)(values[I]...);
}
template<typename Model, typename... Args, std::size_t N>
void callWith(Model &model, void (Model::*slot)(Args...), const std::array<int, N> &values)
{
    static_assert(sizeof...(Args) == N, "one value per argument");
    callWith(model, slot, values, std::make_index_sequence<N>());
}

// What a dialog-model test starts from: a base folder of its own, the types registered as main
// registers them, QML warnings collected (a test with any fails in cleanup), and a scripted valve
// for each test, delivering as delivery says. In a test build every step takes 1 ms; a test of
// the period itself holds an OwnStepPeriods.
class Fixture
{
public:
    ValveSProvider *p = nullptr;
    std::unique_ptr<ScriptedValve> valve;
    ScriptedValve::Delivery delivery = ScriptedValve::Delivery::Pumped;

    void initTestCase()
    {
        mEnv.installConfig();
        registerAllTypes();
        QmlKit::installWarningCollector();
        p = testProvider();
    }
    void init()
    {
        QmlKit::warnings().clear();
        valve = std::make_unique<ScriptedValve>(p, delivery);
        setStepPeriod(1);
    }
    void cleanup()
    {
        setStepPeriod(0);
        valve.reset();
        QVERIFY2(QmlKit::warnings().isEmpty(), qPrintable(QmlKit::warnings().join('\n')));
    }

    static void setStepPeriod(int ms)
    {
#ifdef VALVE_TEST_SEAMS
        DialogModelBase::setStepPeriodForTest(ms);
#else
        Q_UNUSED(ms)
#endif
    }

private:
    TestEnvironment mEnv;
};

// While it lives, the models run with their own step periods.
struct OwnStepPeriods
{
    OwnStepPeriods() { Fixture::setStepPeriod(0); }
    ~OwnStepPeriods() { Fixture::setStepPeriod(1); }
};

// One dialog file of ui/dialog, created and shown in an engine of its own: the kit's view with
// the accessors the dialog tests use.
struct View : QmlKit::DialogView
{
    using DialogView::open;

    // The same with the errors logged, where the collected warnings fail the test.
    bool open(const QByteArray &type)
    {
        QString errors;
        if (open(type, &errors))
            return true;
        qWarning("%s", qPrintable(errors));
        return false;
    }
    // Opens the dialog and returns its model; null when either is missing.
    template<typename Model> Model *openModel(const QByteArray &type) { return open(type) ? model<Model>() : nullptr; }

    template<typename Model> Model *model() const { return dialog->property("model").value<Model *>(); }
    QObject *item(const char *name) const { return QmlKit::findAny(dialog, name); }

    // Closing destroys the dialog and its model, as in the program, and releases the pictures
    // the engine leaves.
    void close() { QVERIFY(DialogView::close()); }
};

} // namespace DialogTestDriver
