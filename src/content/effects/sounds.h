// The names of the raid's sounds. The frequent ones come in variants, for AudioClip::LoadVariants: gun, enemy_gun,
// hit and explosion three; cannon, rocket, bomb_drop, player_hit, big_explosion, splash, pickup and coin two.
#pragma once

#include <string_view>

namespace larkwing::sounds {

inline constexpr std::string_view Engine = "sounds/engine";
inline constexpr std::string_view EngineEnemy = "sounds/engine_enemy";
inline constexpr std::string_view Gun = "sounds/gun";
inline constexpr std::string_view EnemyGun = "sounds/enemy_gun";
inline constexpr std::string_view Cannon = "sounds/cannon";
inline constexpr std::string_view Rocket = "sounds/rocket";
inline constexpr std::string_view BombDrop = "sounds/bomb_drop";
inline constexpr std::string_view Torpedo = "sounds/torpedo";
inline constexpr std::string_view Hit = "sounds/hit";
inline constexpr std::string_view PlayerHit = "sounds/player_hit";
inline constexpr std::string_view Explosion = "sounds/explosion";
inline constexpr std::string_view BigExplosion = "sounds/big_explosion";
inline constexpr std::string_view Splash = "sounds/splash";
inline constexpr std::string_view Pickup = "sounds/pickup";
inline constexpr std::string_view PickupLife = "sounds/pickup_life";
inline constexpr std::string_view Coin = "sounds/coin";
inline constexpr std::string_view Alarm = "sounds/alarm";
inline constexpr std::string_view LowFuel = "sounds/low_fuel";
inline constexpr std::string_view Button = "sounds/click";
inline constexpr std::string_view Booster = "sounds/booster";

} // namespace larkwing::sounds
