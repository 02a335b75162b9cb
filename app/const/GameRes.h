/// Names of textures and pictures. The reader fills a pattern's placeholders, see lookup::fillPlaceholders.
#pragma once

#include <string_view>

namespace app::GameRes {

// The names in this group start at the Textures folder, unlike the bare file names further down.
// %d takes a whole number without padding, so 7 gives DecorateHouseBg_7.png.
inline constexpr std::string_view DECORATE_BG_IMAGE = "Textures/DecorateHouseBg/DecorateHouseBg_%d.png";
// Takes three numbers in this order: 1, 2 and 3 give DecoratePiece_1_2_3.png.
inline constexpr std::string_view DECORATE_PIECE_IMAGE = "Textures/DecoratePiece/DecoratePiece_%d_%d_%d.png";
inline constexpr std::string_view DECORATE_ROOM_PIC = "Textures/DecorateRoomPic/DecorateRoomPic_%d.png";
// Has no placeholder, so it is a complete path as it stands.
inline constexpr std::string_view DECORATE_LOADING_IMAGE = "Textures/LoadingBG/bg_3.png";
inline constexpr std::string_view DECORATE_NEW_ROOM_PIC = "Textures/DecoratePaiLian/DecoratePaiLian_%d.png";
// %s takes text, which has to bring its own file extension because the pattern ends without one.
inline constexpr std::string_view GAME_GUIDE_BOOK_BG = "Textures/GameGuideBookBG/%s";

// %03d pads with zeros to at least three digits: 7 gives Pet_007_0.png and 1234 gives
// Pet_1234_0.png. From here on a name holds no folder, so the reader has to know where the picture
// lies.
inline constexpr std::string_view PET_PORTRAIT_IMAGE = "Pet_%03d_0.png";
inline constexpr std::string_view ACTIVTY_BLUE_IMAGE = "blue2.png";
inline constexpr std::string_view ACTIVTY_YELLOW_IMAGE = "yellow2.png";
inline constexpr std::string_view ACTIVTY_SMALLBLUE_IMAGE = "smallblue.png";
inline constexpr std::string_view ACTIVTY_SMALLYELLOW_IMAGE = "smallyellow.png";
// This and the next pattern number their pictures without padding: 3 gives pic_activity3.png, not
// pic_activity03.png.
inline constexpr std::string_view ACTIVTY_PICACT_IMAGE = "pic_activity%d.png";
inline constexpr std::string_view ACTIVTY_RANDOM_IMAGE = "random_reward_%d.png";
inline constexpr std::string_view ACTIVTY_MILU_IMAGE = "milu.png";
inline constexpr std::string_view ACTIVTY_WORDSFIVE_IMAGE = "words_five.png";
inline constexpr std::string_view ACTIVTY_WORDSSIX_IMAGE = "words_six.png";
inline constexpr std::string_view ACTIVTY_WORDSSEVEN_IMAGE = "words_seven.png";
inline constexpr std::string_view COSTTYPE_COSTCOIN_IMAGE = "cost_coin.png";
inline constexpr std::string_view COSTTYPE_COSTDIAMOND_IMAGE = "cost_diamond.png";
inline constexpr std::string_view COSTTYPE_INTEGRAL_IMAGE = "img_integral.png";
inline constexpr std::string_view LEVELSTAR_TEAM_IMAGE = "team.png";
inline constexpr std::string_view LEVELSTAR_CHESS_IMAGE = "chess.png";
inline constexpr std::string_view COSTTYPE_COSTTICKET_IMAGE = "cost_ticket.png";
inline constexpr std::string_view COSTTYPE_COSTHEART_IMAGE = "cost_heart.png";
inline constexpr std::string_view COSTTYPE_COSTSOMPEN_IMAGE = "cost_sompensate.png";
inline constexpr std::string_view COSTTYPE_ELITE_IMAGE = "cost_elite.png";
inline constexpr std::string_view CONTINUEACTIVITY_STAGE_BUTNORMAL_IMAGE = "bottom_normal.png";
inline constexpr std::string_view CONTINUEACTIVITY_STAGE_BUTGOLD_IMAGE = "bottom_gold.png";
inline constexpr std::string_view CONTINUEACTIVITY_STAGE_BUTSILVER_IMAGE = "bottom_silver.png";
inline constexpr std::string_view CONTINUEACTIVITY_STAGE_BUTCOPPER_IMAGE = "bottom_copper.png";
inline constexpr std::string_view LEVELSTAR_SENDINGHEART_IMAGE = "LevelStar_sendheart.png";
inline constexpr std::string_view LEVELSTAR_SENDOFF_IMAGE = "sendoff.png";
inline constexpr std::string_view CONTINUEACTIVITY_STAGE_SEND_IMAGE = "sent.png";
inline constexpr std::string_view CONTINUEACTIVITY_STAGE_ITEM_IMAGE = "item_%d.png";
// Padded to three digits like the portrait, so 7 gives Pet_Bullet_007.png.
inline constexpr std::string_view PET_PETBULLET_IMAGE = "Pet_Bullet_%03d.png";
// At least two digits, here and in the next pattern: 5 gives pet_talent_05.png, 12 gives
// pet_talent_12.png and 100 gives pet_talent_100.png.
inline constexpr std::string_view PET_PETTALENT_IMAGE = "pet_talent_%02d.png";
inline constexpr std::string_view ICONS_ICON2_IMAGE = "icon_%02d.png";

}  // namespace app::GameRes
