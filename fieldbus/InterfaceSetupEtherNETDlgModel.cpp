#include "fieldbus/InterfaceSetupEtherNETDlgModel.h"

#include "command/ValveEnumDef.h"
#include "command/ValveSProvider.h"

#include <QStringList>

#include <array>

using Model = InterfaceSetupEtherNETDlgModel;

namespace {
QString dotted(int a, int b, int c, int d)
{
    return QStringLiteral("%1.%2.%3.%4").arg(a).arg(b).arg(c).arg(d);
}

using Octets = std::array<int, 4>;

// The address's parts as numbers (0 where a part is none); an address with fewer parts leaves
// the later octets as they were.
Octets octetsOf(const QString &text, Octets octets)
{
    const QStringList parts = text.split(QLatin1Char('.'));
    for (int i = 0; i < 4 && i < parts.size(); ++i)
        octets[i] = parts.at(i).toInt();
    return octets;
}
} // namespace

Model::InterfaceSetupEtherNETDlgModel(QObject *parent)
    : InterfaceSerialSetupDlgModel(ValveEnumDef::INTERFACE_ETHERNET, StepWriteRS232, StepReadRS232, true, parent)
{
    ValveSProvider *p = provider();
#define ETHERNET_SETUP_DLG_CONNECT(item, code) \
    connect(p, &ValveSProvider::signalEventReaded##item, this, &Model::onValveReaded##item); \
    connect(p, &ValveSProvider::signalEventWritten##item, this, &Model::onValveWritten##item);
    VALVE_ETHERNET_ATTRIBUTES(ETHERNET_SETUP_DLG_CONNECT)
#undef ETHERNET_SETUP_DLG_CONNECT
    setStep(StepReadIp);
}

Model::~InterfaceSetupEtherNETDlgModel()
{
    // The token goes first, so nothing of this model is asked again by the reload.
    provider()->releaseRequester(requester());
    provider()->reLoad();
}

void Model::setStep(int step)
{
    if (step >= StepReady) {
        if (!isApplied()) {
            setIsEdit(false);
            emit signalEventCompletedLoad();
        }
        finishSteps(StepReady);
        return;
    }
    runStep(step, step < StepReadIp ? QStringLiteral("writting") : QStringLiteral("loading"), step * 100 / StepReady);
}

void Model::requestStep(int step)
{
    ValveSProvider *p = provider();
    void *r = requester();
    switch (step) {
    case 0: p->setInterfaceEthernetIP(mWriteText[Ip], r, 0); break;
    case 1: p->setInterfaceEthernetSubnet(mWriteText[Subnet], r, 0); break;
    case 2: p->setInterfaceEthernetGateway(mWriteText[Gateway], r, 0); break;
    case 3: p->setInterfaceEthernetDHCP(mWriteText[DHCP], r, 0); break;
    case 4: p->setInterfaceEthernetPort01(mWriteText[Port01], r, 0); break;
    case 5: p->setInterfaceEthernetPort02(mWriteText[Port02], r, 0); break;
    case 9: p->readInterfaceEthernetIP(r, 0); break;
    case 10: p->readInterfaceEthernetSubnet(r, 0); break;
    case 11: p->readInterfaceEthernetGateway(r, 0); break;
    case 12: p->readInterfaceEthernetDHCP(r, 0); break;
    case 13: p->readInterfaceEthernetPort01(r, 0); break;
    case 14: p->readInterfaceEthernetPort02(r, 0); break;
    default:
        if (step >= StepWriteRS232 && step < StepReadIp)
            sendSerialStep(step - StepWriteRS232);
        else if (step >= StepReadRS232 && step < StepReady)
            sendSerialStep(step - StepReadRS232 + 3);
        break;
    }
}

void Model::onCommandApply(int ip01, int ip02, int ip03, int ip04, int subnet01, int subnet02, int subnet03,
                           int subnet04, int gateway01, int gateway02, int gateway03, int gateway04, int dhcpIdx,
                           int port01, int port02, int terminationIdx, int commandSetIdx, int secondAnswerIdx,
                           int diOpenValveIdx, int diCloseValveIdx, int posRangeIdx, int pressureRange)
{
    // The serial line codes and the RS485 mode, duplex and address go out as 0.
    const int values[kValues] = {0,
                                 0,
                                 0,
                                 0,
                                 0,
                                 0,
                                 0,
                                 terminationIdx,
                                 posRangeIdx,
                                 pressureRange,
                                 commandSetIdx,
                                 secondAnswerIdx,
                                 diOpenValveIdx,
                                 diCloseValveIdx};
    if (!takeApply(values))
        return;
    mWriteText[Ip] = dotted(ip01, ip02, ip03, ip04);
    mWriteText[Subnet] = dotted(subnet01, subnet02, subnet03, subnet04);
    mWriteText[Gateway] = dotted(gateway01, gateway02, gateway03, gateway04);
    mWriteText[DHCP] = dhcpIdx != 0 ? QStringLiteral("y") : QStringLiteral("n");
    mWriteText[Port01] = QString::number(port01);
    mWriteText[Port02] = QString::number(port02);
    setStep(StepWriteIp);
}

bool Model::anyFlagged() const
{
    return InterfaceSerialSetupDlgModel::anyFlagged() || mErrIp || mErrSubNet || mErrGateway || mErrDHCP ||
        mErrPort01 || mErrPort02;
}

void Model::takeAttribute(const ValveResponseSimpleValueDto &dto, Attribute attribute)
{
    const int step = StepReadIp + attribute;
    if (!takeRead(dto, step))
        return;
    if (isApplied())
        flagAttribute(attribute, dto.mValue != mWriteText[attribute]);
    else
        showAttribute(attribute, dto.mValue);
    setStep(step + 1);
}

void Model::showAttribute(Attribute attribute, const QString &text)
{
    switch (attribute) {
    case Ip: {
        const Octets o = octetsOf(text, {mIp01, mIp02, mIp03, mIp04});
        setIp01(o[0]);
        setIp02(o[1]);
        setIp03(o[2]);
        setIp04(o[3]);
        break;
    }
    case Subnet: {
        const Octets o = octetsOf(text, {mSubNet01, mSubNet02, mSubNet03, mSubNet04});
        setSubNet01(o[0]);
        setSubNet02(o[1]);
        setSubNet03(o[2]);
        setSubNet04(o[3]);
        break;
    }
    case Gateway: {
        const Octets o = octetsOf(text, {mGateway01, mGateway02, mGateway03, mGateway04});
        setGateway01(o[0]);
        setGateway02(o[1]);
        setGateway03(o[2]);
        setGateway04(o[3]);
        break;
    }
    case DHCP: setDHCPIdx(text == QLatin1String("y") ? 1 : 0); break;
    case Port01: setPort01(text.toInt()); break;
    case Port02: setPort02(text.toInt()); break;
    default: break;
    }
}

void Model::flagAttribute(Attribute attribute, bool differs)
{
    switch (attribute) {
    case Ip: setErrIp(differs); break;
    case Subnet: setErrSubNet(differs); break;
    case Gateway: setErrGateway(differs); break;
    case DHCP: setErrDHCP(differs); break;
    case Port01: setErrPort01(differs); break;
    case Port02: setErrPort02(differs); break;
    default: break;
    }
}

void Model::onValveReadedInterfaceEthernetIP(ValveResponseSimpleValueDto dto)
{
    takeAttribute(dto, Ip);
}

void Model::onValveWrittenInterfaceEthernetIP(ValveResponseDto dto)
{
    takeWrite(dto, StepWriteIp + Ip);
}

void Model::onValveReadedInterfaceEthernetSubnet(ValveResponseSimpleValueDto dto)
{
    takeAttribute(dto, Subnet);
}

void Model::onValveWrittenInterfaceEthernetSubnet(ValveResponseDto dto)
{
    takeWrite(dto, StepWriteIp + Subnet);
}

void Model::onValveReadedInterfaceEthernetGateway(ValveResponseSimpleValueDto dto)
{
    takeAttribute(dto, Gateway);
}

void Model::onValveWrittenInterfaceEthernetGateway(ValveResponseDto dto)
{
    takeWrite(dto, StepWriteIp + Gateway);
}

void Model::onValveReadedInterfaceEthernetDHCP(ValveResponseSimpleValueDto dto)
{
    takeAttribute(dto, DHCP);
}

void Model::onValveWrittenInterfaceEthernetDHCP(ValveResponseDto dto)
{
    takeWrite(dto, StepWriteIp + DHCP);
}

void Model::onValveReadedInterfaceEthernetPort01(ValveResponseSimpleValueDto dto)
{
    takeAttribute(dto, Port01);
}

void Model::onValveWrittenInterfaceEthernetPort01(ValveResponseDto dto)
{
    takeWrite(dto, StepWriteIp + Port01);
}

void Model::onValveReadedInterfaceEthernetPort02(ValveResponseSimpleValueDto dto)
{
    takeAttribute(dto, Port02);
}

void Model::onValveWrittenInterfaceEthernetPort02(ValveResponseDto dto)
{
    takeWrite(dto, StepWriteIp + Port02);
}
