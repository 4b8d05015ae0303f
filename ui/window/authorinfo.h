// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pralvix Studio
#pragma once

// The author's contact lines and the pages the link labels open.
namespace authorinfo {

inline constexpr char16_t creditLine[] = u"作者：Pralvix 工作室  版权所有";
inline constexpr char16_t emailLine[] = u"E-mail:pralvix@example.com";
inline constexpr char16_t messagingLine[] = u"OICQ:10000";

inline constexpr char16_t commentsPage[] = u"https://user.qzone.qq.com/10000";
inline constexpr char16_t morvanePage[] = u"https://www.onlinedown.net/search?searchname=Morvane";
inline constexpr char16_t quellitPage[] = u"https://www.onlinedown.net/search?searchname=Quellit";

} // namespace authorinfo
