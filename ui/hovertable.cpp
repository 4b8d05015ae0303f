/*
 * Supplies the hover data built at run time: link labels paired with functions that yield a page's
 * address only when called, and status-line texts.
 */
#include "hovertable.h"

#include "authorinfo.h"

namespace hover {

std::array<LinkSpec, 3> links()
{
    return {{
        {&Elements::Label5, &authorinfo::commentsPageUrl},
        {&Elements::Label8, &authorinfo::morvanePageUrl},
        {&Elements::Label14, &authorinfo::quellitPageUrl},
    }};
}

QString valueBoxStatus()
{
    return QStringLiteral("输入电阻值    ");
}

QString disconnectHint()
{
    return QStringLiteral("断开这个电阻(设置为不参与计算)");
}

QString connectHint()
{
    return QStringLiteral("接通这个电阻");
}

} // namespace hover
