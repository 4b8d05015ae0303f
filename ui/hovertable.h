#pragma once

#include "elements.h"

#include <QString>
#include <QUrl>

#include <array>

// What hovering over or clicking the active labels does, as data.
namespace hover {

// A mouse move over an active label: the status text (none keeps the status
// line as it is; Label8 and Label14 add their own caption) and whether its
// text turns red.
struct HoverSpec
{
    Label *Elements::*element;
    const char16_t *status;
    bool appendCaption;
    bool red;
};

inline constexpr std::array kHover = std::to_array<HoverSpec>({
    {&Elements::CAL, u"计算选中的电阻并联后的阻值", false, true},
    {&Elements::Label11, u"关闭程序    ", false, true},
    {&Elements::Label5, u"访问作者主页    ", false, true},
    {&Elements::Label6, u"发邮件给作者", false, true},
    {&Elements::Label8, u"访问华军软件园:", true, true},
    {&Elements::Label14, u"访问华军软件园:", true, true},
    {&Elements::Label9, nullptr, false, false},
    {&Elements::Label10, nullptr, false, false},
});

// What the label-buttons and links do, for screen readers (the hover status
// texts where there is one).
struct DescriptionSpec
{
    Label *Elements::*element;
    const char16_t *description;
};

inline constexpr std::array kDescriptions = std::to_array<DescriptionSpec>({
    {&Elements::CAL, u"计算选中的电阻并联后的阻值"},
    {&Elements::Label11, u"关闭程序"},
    {&Elements::Label9, u"最小化窗口"},
    {&Elements::Label1, u"卷起或展开窗口"},
    {&Elements::Label10, u"关闭程序"},
    {&Elements::Label5, u"访问作者主页"},
    {&Elements::Label8, u"访问华军软件园:《Morvane》"},
    {&Elements::Label14, u"访问华军软件园:《Quellit》"},
});

// The link labels and the page each opens.
struct LinkSpec
{
    Label *Elements::*element;
    QUrl (*url)();
};

std::array<LinkSpec, 3> links();

QString valueBoxStatus();
QString disconnectHint();
QString connectHint();

} // namespace hover
