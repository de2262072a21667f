// How to reach the program's maker: the texts that the title screen, the
// farewell screen and the runtime error report share.
#pragma once

namespace app::maker {

inline constexpr char kName[] = "Morvane Products";
inline constexpr char kAuthor[] = "Garrick Thorne";
inline constexpr char kPostBox[] = "P.O. Box 1789";
inline constexpr char kTown[] = "Lakeport, OR 97301";
inline constexpr char kBoardPhone[] = "The Morvane Keep BBS (503) 555-0142";
inline constexpr char kBoardModem[] = "300/1200/2400 baud, 8-N-1";
inline constexpr char kBoardHours[] = "On line 24 hours a day, 7 days a week";

}  // namespace app::maker
