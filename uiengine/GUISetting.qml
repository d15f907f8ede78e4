pragma Singleton
import QtQuick 2.12

// Layout metrics of every window, all following one scale (set by the main window on resize).
Item {
    property real scale: 1.0

    property real margin: 20 * scale
    property real line_margin: 10 * scale
    property real left_margin: 20 * scale
    property real right_margin: 20 * scale

    property real exbtn_title_height: 40 * scale
    property real exbtn_arrow_height: 12 * scale
    property real exbtn_arrow_width: 12 * scale
    property real exbtnitem_on_width: 4 * scale
    property real exbtnitem_on_height: 20 * scale
    property real exbtnitem_height: 34 * scale
    property real exbtnitem_left_margin: 30 * scale

    property real on_indi_width: 10 * scale
    property real on_indi_height: 10 * scale
    property real btn_nor_height: 34 * scale
    property real keyvalue_nor_height: 30 * scale

    property real popup_title_height: 36 * scale
    property real popup_nor_width: 500 * scale
    property real popup_btnbox_height: 60 * scale
    property real popup_btnbox_btn_height: 34 * scale
    // No dialog is larger than the main window at its smallest (1024 x 705).
    property real dialog_max_width: 1024 * scale
    property real dialog_max_height: 705 * scale
    property real scrollbar_width: 10 * scale

    property real title_panel_height: 60 * scale
    property real title_btn_access_width: 100 * scale
    property real title_btn_portselection_width: 150 * scale
    property real title_ver_bottom_margin: 8 * scale

    property real navi_panel_width: 200 * scale
    property real navi_list_bottom_margin: 10 * scale
    property real navi_btnitem_height: 34 * scale

    property real chart_ctrlbox_height: 40 * scale
    property real chart_ctrlbtn_width: 80 * scale
    property real chart_ctrlbtn_margin: 5 * scale

    property real status_container_height: 200 * scale
    property real status_bar_height: 30 * scale

    property real basic_font_size: 12 * scale
}
