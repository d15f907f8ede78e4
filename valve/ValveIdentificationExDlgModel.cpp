#include "valve/ValveIdentificationExDlgModel.h"

#include "command/ValveCommandText.h"
#include "command/ValveSProvider.h"
#include "valve/ValveIdentificationCodes.h"

#include <QDebug>

#include <algorithm>
#include <iterator>

using Model = ValveIdentificationExDlgModel;

namespace {

constexpr int kMaxFieldValue = 0xFFFFFF; // six hexadecimal digits

// The parameter number of an "a:10NN…" or "b:10NN" command; -1 for any other.
int paramOfCommand(const QString &command)
{
    if (command.size() < 6 || !command.midRef(2, 2).startsWith(QLatin1String("10")))
        return -1;
    bool ok = false;
    const int param = command.midRef(4, 2).toInt(&ok);
    return ok && command.at(4).isDigit() && command.at(5).isDigit() && param < Model::kFieldCount ? param : -1;
}

void logReply(const char *slot, const ValveResponseDto &dto)
{
    qDebug().noquote() << QStringLiteral("[%1]").arg(QLatin1String(slot)) + dto.mResponse;
}

} // namespace

Model::ValveIdentificationExDlgModel(QObject *parent) : DialogModelBase(parent)
{
    ValveSProvider *p = provider();
    connect(p, &ValveSProvider::signalEventReadedValveID, this, &Model::onValveReadedValveID);
    connect(p, &ValveSProvider::signalEventReadedFirmwareVersion, this, &Model::onValveReadedFirmwareVersion);
    connect(p, &ValveSProvider::signalEventReadedValveParam, this, &Model::onValveReadedValveParam);
    connect(p, &ValveSProvider::signalEventWrittenValveParam, this, &Model::onValveWrittenValveParam);
    connect(p, &ValveSProvider::signalEventWrittenValveParamStart, this, &Model::onValveWrittenValveParamStart);
    connect(p, &ValveSProvider::signalEventWrittenValveParamEnd, this, &Model::onValveWrittenValveParamEnd);
    setStep(StepReadValveID);
}

Model::~ValveIdentificationExDlgModel()
{
    // Closed inside the parameter write: the valve must not be left with the bracket open.
    if (step() >= StepWriteStart && step() <= StepWriteEnd)
        provider()->setValveParamEnd(nullptr, 0);
}

QStringList Model::listEntries(int list) const
{
    return ValveIdentificationCodes::entries(list);
}

QVariantMap Model::parseSerialNumber(const QString &text) const
{
    ValveIdentificationCodes::Selection selection;
    if (!ValveIdentificationCodes::parse(text, &selection))
        return {{QStringLiteral("ok"), false}};
    QVariantList indexes;
    for (int index : selection.indexes)
        indexes << index;
    return {{QStringLiteral("ok"), true},
            {QStringLiteral("indexes"), indexes},
            {QStringLiteral("productNumber"), selection.productNumber},
            {QStringLiteral("productNumberEx"), selection.productNumberEx}};
}

QString Model::buildSerialNumber(const QVariantList &indexes, const QString &productNumber,
                                 const QString &productNumberEx) const
{
    QList<int> list;
    for (const QVariant &index : indexes)
        list << index.toInt();
    return ValveIdentificationCodes::build(list, productNumber, productNumberEx, isSupportPdNumEx());
}

void Model::setStep(int step)
{
    // A valve without product-number extension: its write and read are passed over.
    if (!isSupportPdNumEx() &&
        (step == StepWriteFirst + kProductNumberExParam || step == StepReadFirst + kProductNumberExParam))
        ++step;
    if (step >= StepReady) {
        if (!mIsApply)
            emit signalEventCompletedLoad();
        finishSteps(StepReady, QStringLiteral("Ready"));
        return;
    }
    if (step <= StepWriteEnd)
        runStep(step, QStringLiteral("Writting"), (step - 1) * 100 / 16);
    else
        runStep(step, QStringLiteral("Loading"), step * 100 / StepReady);
}

void Model::requestStep(int step)
{
    ValveSProvider *p = provider();
    if (step == StepWriteStart) {
        p->setValveParamStart(requester(), 0);
    } else if (step < StepWriteEnd) {
        const int param = step - StepWriteFirst;
        p->setValveParam(param, ValveCommandText::valveParamText(mApplyValue[param]), requester(), 0);
    } else if (step == StepWriteEnd) {
        p->setValveParamEnd(requester(), 0);
    } else if (step == StepReadValveID) {
        p->readValveID(requester(), 0);
    } else if (step < StepReadFirmware) {
        p->readValveParam(step - StepReadFirst, requester(), 0);
    } else if (step == StepReadFirmware) {
        p->readFirmwareVersion(requester(), 0);
    }
}

void Model::onCommandApply(int valveModelIdx, int valveTypeIdx, int sealingTypeIdx, int flangeSizeIdx,
                           int methodOfContractIdx, int bodyMaterialIdx, int commInterfaceIdx, int powerOptionIdx,
                           int quantityOfSensorsIdx, int version01Idx, int version02Idx, int version03Idx,
                           int productNumberIdx, int productNumberExIdx)
{
    const int values[kFieldCount] = {valveModelIdx,        valveTypeIdx,      sealingTypeIdx,   flangeSizeIdx,
                                     methodOfContractIdx,  bodyMaterialIdx,   commInterfaceIdx, powerOptionIdx,
                                     quantityOfSensorsIdx, version01Idx,      version02Idx,     version03Idx,
                                     productNumberIdx,     productNumberExIdx};
    // Each field is six hexadecimal digits on the valve; anything else would name another value.
    for (int param = 0; param < kFieldCount; ++param) {
        if (values[param] < 0 || values[param] > kMaxFieldValue) {
            qDebug().noquote() << QStringLiteral("[%1] field %2 out of range : %3")
                                      .arg(QLatin1String(Q_FUNC_INFO))
                                      .arg(param)
                                      .arg(values[param]);
            return;
        }
    }
    std::copy(std::begin(values), std::end(values), std::begin(mApplyValue));
    mIsApply = true;
    setErrMsg2(QString());
    forgetPendingReplies();
    setStep(StepWriteStart);
}

void Model::onValveWrittenValveParamStart(ValveResponseDto dto)
{
    takeWrite(dto, StepWriteStart);
}

void Model::onValveWrittenValveParam(ValveResponseDto dto)
{
    const int param = paramOfCommand(dto.mCommand);
    if (param >= 0)
        takeWrite(dto, StepWriteFirst + param);
}

void Model::onValveWrittenValveParamEnd(ValveResponseDto dto)
{
    takeWrite(dto, StepWriteEnd);
}

void Model::onValveReadedValveID(ValveResponseValveIdDto dto)
{
    if (!isReplyTo(dto, StepReadValveID))
        return;
    logReply(Q_FUNC_INFO, dto);
    if (!takeReadReply(dto, StepReadValveID))
        return;
    setSerialNumber(dto.mValveID);
    setStep(StepReadValveID + 1);
}

void Model::onValveReadedValveParam(ValveResponseValveParamDto dto)
{
    const int param = paramOfCommand(dto.mCommand);
    const int step = StepReadFirst + param;
    if (param < 0 || !isReplyTo(dto, step))
        return;
    logReply(Q_FUNC_INFO, dto);
    if (param == kProductNumberExParam) {
        // A refusal here is an answer: the valve has no product-number extension.
        if (!takeAnsweredRead(dto, step))
            return;
        setIsSupportPdNumEx(dto.mIsSucc);
        if (!dto.mIsSucc) {
            setStep(step + 1);
            return;
        }
    } else if (!takeReadReply(dto, step)) {
        return;
    }
    // Unreadable text counts as 0.
    const int value = int(ValveCommandText::valveParamValue(dto.mValue));
    if (mIsApply) {
        // The field shows what was written; its flag says whether the valve kept it.
        setFieldErr(param, value != mApplyValue[param]);
        setField(param, mApplyValue[param]);
    } else {
        setField(param, value);
    }
    setStep(step + 1);
}

void Model::onValveReadedFirmwareVersion(ValveResponseFirmwareVersionDto dto)
{
    if (!takeReadReply(dto, StepReadFirmware))
        return;
    if (mIsApply)
        setIsEdit(anyErr());
    setFirmwareVersion(dto.mFirmwareVersion);
    setStep(StepReady);
}

// The fields by parameter number, counted along the one field table.
#define VALVE_ID_SET_FIELD(X, name, getter, errGetter) \
    if (param == n++) \
        set##name(value);
#define VALVE_ID_SET_ERR(X, name, getter, errGetter) \
    if (param == n++) \
        setErr##name(value);
#define VALVE_ID_ANY_ERR(X, name, getter, errGetter) any = any || errGetter();

void Model::setField(int param, int value)
{
    int n = 0;
    VALVE_ID_FIELDS(, VALVE_ID_SET_FIELD)
}

void Model::setFieldErr(int param, bool value)
{
    int n = 0;
    VALVE_ID_FIELDS(, VALVE_ID_SET_ERR)
}

bool Model::anyErr() const
{
    bool any = errSerialNumber() || errFirmwareVersion();
    VALVE_ID_FIELDS(, VALVE_ID_ANY_ERR)
    return any;
}
