import QtQuick 2.12
import QtQuick.Window 2.12
import "../../control/."
import GUISetting 1.0
import ValveEnumDef 1.0
import ValveIdentificationExDlgModel 1.0

// The valve's serial number, its ordering-code fields and its firmware version. The fields are
// shown as texts until the access code unlocks editing.
BaseSetupWindow {
    id: dialog
    objectName: "ValveIdentificationExDlg"

    model: dlgModel
    // Set by the right code in the PIN dialog: the lists and inputs replace the texts.
    property bool unlock: false
    // The typed serial number is no valve ID of the lists.
    property bool serialInvalid: false
    readonly property bool ready: progress === 100
    // The twelve lists in the order of the valve parameters they are written to.
    readonly property var lists: [valveModel, valveType, sealingType, flangeSize, methodOfContract,
        bodyMaterial, commInterface, powerOption, quantityOfSensors,
        versions.first, versions.second, versions.third]

    titleText: qsTr("Valve identification")
    bodyWidth: 620 * GUISetting.scale
    bodyHeight: 586 * GUISetting.scale

    // The valve arbitrates its own access: its refusal shows and the read-back flags what did not take.
    access: ValveEnumDef.ACCESS_LOCAL

    ValveIdentificationExDlgModel { id: dlgModel }

    function hexText(value, digits) {
        var text = Number(value).toString(16).toUpperCase()
        while (text.length < digits)
            text = "0" + text
        return text
    }

    function hexValue(text) {
        return text === "" ? 0 : parseInt(text, 16)
    }

    function loadedValues() {
        return [dlgModel.mValveModel, dlgModel.mValveType, dlgModel.mSealingType, dlgModel.mFlangeSize,
                dlgModel.mMethodOfContract, dlgModel.mBodyMaterial, dlgModel.mCommInterface,
                dlgModel.mPowerOption, dlgModel.mQuantityOfSensors, dlgModel.mVersion01,
                dlgModel.mVersion02, dlgModel.mVersion03]
    }

    // The chosen index of each list; a list without selection (the valve holds a value the
    // list does not offer) keeps the loaded value.
    function chosenIndexes() {
        var loaded = loadedValues()
        var out = []
        for (var i = 0; i < lists.length; ++i)
            out.push(lists[i].currentIndex >= 0 ? lists[i].currentIndex : loaded[i])
        return out
    }

    function buildSerialNumberByGUI() {
        return dlgModel.buildSerialNumber(chosenIndexes(), productNumber.text, productNumberEx.text)
    }

    // Selects the entries and product numbers a serial number names; false when it names none.
    function setValveIDBySerialNumber(text) {
        var found = dlgModel.parseSerialNumber(text)
        if (!found.ok)
            return false
        var changed = false
        for (var i = 0; i < lists.length; ++i) {
            if (lists[i].currentIndex !== found.indexes[i]) {
                lists[i].currentIndex = found.indexes[i]
                changed = true
            }
        }
        if (productNumber.text !== found.productNumber) {
            productNumber.text = found.productNumber
            changed = true
        }
        if (dlgModel.mIsSupportPdNumEx && productNumberEx.text !== found.productNumberEx) {
            productNumberEx.text = found.productNumberEx
            changed = true
        }
        if (changed)
            dlgModel.onCommandSetEdit(true)
        return true
    }

    function takeSerialNumber() {
        var typed = serialNumber.text.replace(/[- ]/g, "")
        serialInvalid = !setValveIDBySerialNumber(typed)
        if (!serialInvalid)
            serialNumber.text = buildSerialNumberByGUI()
    }

    function showModel() {
        serialNumber.text = dlgModel.mSerialNumber
        serialInvalid = false
        var loaded = loadedValues()
        for (var i = 0; i < lists.length; ++i)
            lists[i].currentIndex = loaded[i] < lists[i].count ? loaded[i] : -1
        productNumber.text = hexText(dlgModel.mProductNumber, 4)
        if (dlgModel.mIsSupportPdNumEx)
            productNumberEx.text = hexText(dlgModel.mProductNumberEx, 6)
        dlgModel.onCommandSetEdit(false)
    }

    function commit() {
        serialNumber.text = buildSerialNumberByGUI()
        serialInvalid = false
        var idx = chosenIndexes()
        dlgModel.onCommandApply(idx[0], idx[1], idx[2], idx[3], idx[4], idx[5], idx[6], idx[7], idx[8],
                                idx[9], idx[10], idx[11], hexValue(productNumber.text),
                                dlgModel.mIsSupportPdNumEx ? hexValue(productNumberEx.text) : 0)
    }

    function askUnlock() {
        var pin = openPopup(passwordComponent, { "caller": dialog })
        pin.result.connect(function(ok) {
            if (ok)
                dialog.unlock = true
        })
        return pin
    }

    Connections {
        target: dlgModel
        function onSignalEventCompletedLoad() { dialog.showModel() }
    }

    // A field: its list once unlocked, otherwise the chosen entry as text.
    component FieldRow: Item {
        id: field

        property alias label: choice.label
        property alias choices: choice.choices
        property alias currentIndex: choice.currentIndex
        readonly property int count: choice.combo.count
        property bool isError: false

        width: parent ? parent.width : 0
        height: GUISetting.btn_nor_height

        ChoiceRow {
            id: choice
            objectName: field.objectName === "" ? "" : field.objectName + "List"
            anchors.fill: parent
            visible: dialog.unlock
            enabled: dialog.ready
            isError: field.isError
            onEdited: dlgModel.onCommandSetEdit(true)
        }
        RLabelValueRow {
            objectName: field.objectName === "" ? "" : field.objectName + "Text"
            anchors.fill: parent
            anchors.leftMargin: GUISetting.line_margin
            visible: !dialog.unlock
            label: choice.label
            value: choice.combo.displayText
            isError: field.isError
        }
    }

    // One of the three version lists.
    component VersionChoice: RComboBox {
        property bool isError: false

        width: 70 * GUISetting.scale
        textColor: isError ? "#FF0000" : "#000000"
        onActivated: dlgModel.onCommandSetEdit(true)
    }

    // A product-number input: hexadecimal, shown with its full number of digits.
    component HexInput: RInputText {
        id: hexInput

        property int digits: 4
        property alias text: hexInput.textField.text
        property bool isError: false

        width: (digits * 14 + 20) * GUISetting.scale
        textField.color: isError ? "#FF0000" : "#000000"
        textField.validator: RegExpValidator { regExp: hexInput.digits === 4 ? /[0-9A-Fa-f]{0,4}/ : /[0-9A-Fa-f]{0,6}/ }
        onChangedText: dlgModel.onCommandSetEdit(true)
        onChangedValue: text = dialog.hexText(dialog.hexValue(text), digits)
    }

    SetupBody {
        parent: dialog.contentBody

        RGroupTitle { text: qsTr("General") }
        TextRow {
            id: serialNumber
            objectName: "serialNumberField"
            label: qsTr("serial number")
            enabled: dialog.ready
            isError: dialog.serialInvalid || dlgModel.mErrSerialNumber
            field.visible: dialog.unlock
            // Room for every character of the long serial number.
            field.width: width * 0.62
            onFinished: dialog.takeSerialNumber()

            RText {
                objectName: "serialNumberText"
                anchors.right: parent.right
                anchors.rightMargin: GUISetting.line_margin
                anchors.verticalCenter: parent.verticalCenter
                visible: !dialog.unlock
                text: serialNumber.text
                isBold: true
            }
        }
        FieldRow {
            id: valveModel
            objectName: "valveModelChoice"
            label: qsTr("valve model")
            choices: dlgModel.listEntries(0)
            isError: dlgModel.mErrValveModel
        }
        FieldRow {
            id: valveType
            objectName: "valveTypeChoice"
            label: qsTr("valve type")
            choices: dlgModel.listEntries(1)
            isError: dlgModel.mErrValveType
        }
        FieldRow {
            id: sealingType
            objectName: "sealingTypeChoice"
            label: qsTr("sealing type")
            choices: dlgModel.listEntries(2)
            isError: dlgModel.mErrSealingType
        }
        FieldRow {
            id: flangeSize
            objectName: "flangeSizeChoice"
            label: qsTr("flange size")
            choices: dlgModel.listEntries(3)
            isError: dlgModel.mErrFlangeSize
        }
        FieldRow {
            id: methodOfContract
            objectName: "methodOfContractChoice"
            label: qsTr("method of contract")
            choices: dlgModel.listEntries(4)
            isError: dlgModel.mErrMethodOfContract
        }
        FieldRow {
            id: bodyMaterial
            objectName: "bodyMaterialChoice"
            label: qsTr("body material")
            choices: dlgModel.listEntries(5)
            isError: dlgModel.mErrBodyMaterial
        }
        FieldRow {
            id: commInterface
            objectName: "commInterfaceChoice"
            label: qsTr("communication interface")
            choices: dlgModel.listEntries(6)
            isError: dlgModel.mErrCommInterface
        }
        FieldRow {
            id: powerOption
            objectName: "powerOptionChoice"
            label: qsTr("power option")
            choices: dlgModel.listEntries(7)
            isError: dlgModel.mErrPowerOption
        }
        FieldRow {
            id: quantityOfSensors
            objectName: "quantityOfSensorsChoice"
            label: qsTr("quantity of sensors")
            choices: dlgModel.listEntries(8)
            isError: dlgModel.mErrQuantityOfSensors
        }
        Item {
            id: versions
            objectName: "versionChoices"

            readonly property alias first: version01
            readonly property alias second: version02
            readonly property alias third: version03

            width: parent.width
            height: GUISetting.btn_nor_height

            RText {
                anchors.left: parent.left
                anchors.leftMargin: GUISetting.margin
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("version")
            }
            Row {
                anchors.right: parent.right
                anchors.rightMargin: GUISetting.line_margin
                anchors.verticalCenter: parent.verticalCenter
                spacing: GUISetting.line_margin / 2
                visible: dialog.unlock
                enabled: dialog.ready

                VersionChoice {
                    id: version01
                    objectName: "version01Choice"
                    model: dlgModel.listEntries(9)
                    isError: dlgModel.mErrVersion01
                }
                VersionChoice {
                    id: version02
                    objectName: "version02Choice"
                    model: dlgModel.listEntries(10)
                    isError: dlgModel.mErrVersion02
                }
                VersionChoice {
                    id: version03
                    objectName: "version03Choice"
                    model: dlgModel.listEntries(11)
                    isError: dlgModel.mErrVersion03
                }
            }
            RText {
                objectName: "versionText"
                anchors.right: parent.right
                anchors.rightMargin: GUISetting.line_margin
                anchors.verticalCenter: parent.verticalCenter
                visible: !dialog.unlock
                isBold: true
                text: version01.displayText + version02.displayText + version03.displayText
                color: version01.isError || version02.isError || version03.isError ? "#FF0000" : "#000000"
            }
        }
        Item {
            objectName: "productNumberRow"
            width: parent.width
            height: GUISetting.btn_nor_height

            RText {
                anchors.left: parent.left
                anchors.leftMargin: GUISetting.margin
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("product number")
            }
            Row {
                anchors.right: parent.right
                anchors.rightMargin: GUISetting.line_margin
                anchors.verticalCenter: parent.verticalCenter
                spacing: GUISetting.line_margin / 2
                visible: dialog.unlock
                enabled: dialog.ready

                HexInput {
                    id: productNumber
                    objectName: "productNumberField"
                    digits: 4
                    isError: dlgModel.mErrProductNumber
                }
                HexInput {
                    id: productNumberEx
                    objectName: "productNumberExField"
                    digits: 6
                    visible: dlgModel.mIsSupportPdNumEx
                    isError: dlgModel.mErrProductNumberEx
                }
            }
            RText {
                objectName: "productNumberText"
                anchors.right: parent.right
                anchors.rightMargin: GUISetting.line_margin
                anchors.verticalCenter: parent.verticalCenter
                visible: !dialog.unlock
                isBold: true
                text: dlgModel.mIsSupportPdNumEx ? productNumber.text + "-" + productNumberEx.text : productNumber.text
                color: productNumber.isError || (productNumberEx.visible && productNumberEx.isError)
                       ? "#FF0000" : "#000000"
            }
        }

        RGroupTitle { text: qsTr("Firmware") }
        RLabelValueRow {
            objectName: "firmwareVersion"
            width: parent.width
            label: qsTr("firmware version")
            value: dlgModel.mFirmwareVersion
            isError: dlgModel.mErrFirmwareVersion
        }

    Row {
        parent: dialog.buttonBar
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: GUISetting.line_margin
        spacing: GUISetting.line_margin

        RButton {
            objectName: "editButton"
            width: 120 * GUISetting.scale
            text: qsTr("Edit")
            enabled: !dialog.unlock
            onClick: dialog.askUnlock()
        }
        RApplyButton {
            objectName: "applyButton"
            enabled: dialog.unlock && dialog.ready
            isEdit: dialog.isEdit
            onClick: dialog.apply()
        }
    }
    }

    Component { id: passwordComponent; PasswordDlg {} }
}
