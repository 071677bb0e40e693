// The compiled-in display definition of every unit that has one, in ascending order of the unit.
// Transcribed from the unit table; do not edit by hand.
#include "kessal/contract/unittype/UnitType.hpp"
#include "kessal/display/DefinitionTable.internal.hpp"

namespace kessal::display::internal
{
namespace
{
using enum contract::unittype::UnitType;

constexpr Ratio ratio_1_0_[] = {{10, 8}};
constexpr ScaleEntry scale_1_0_{"BTC", "", "₿", ratio_1_0_, 0, 8};
constexpr Ratio ratio_1_1_[] = {{10, 5}};
constexpr ScaleEntry scale_1_1_{"mBTC", "", "mBTC", ratio_1_1_, 0, 5};
constexpr Ratio ratio_1_2_[] = {{10, 2}};
constexpr ScaleEntry scale_1_2_{"bits", "", "bits", ratio_1_2_, 0, 2};
constexpr Ratio ratio_1_3_[] = {{10, 2}};
constexpr ScaleEntry scale_1_3_{"μBTC", "", "μBTC", ratio_1_3_, 0, 2};
constexpr Ratio ratio_1_4_[] = {{10, 0}};
constexpr ScaleEntry scale_1_4_{"satoshi", "", "sats", ratio_1_4_, 0, 0};
constexpr const ScaleEntry* scale_1_[] = {&scale_1_0_, &scale_1_1_, &scale_1_2_, &scale_1_3_, &scale_1_4_};
constexpr DefinitionEntry def_1_{"BTC", 0, 4, scale_1_};
constexpr Ratio ratio_2_0_[] = {{10, 8}};
constexpr ScaleEntry scale_2_0_{"BCH", "", "BCH", ratio_2_0_, 0, 8};
constexpr Ratio ratio_2_1_[] = {{10, 5}};
constexpr ScaleEntry scale_2_1_{"mBCH", "", "mBCH", ratio_2_1_, 0, 5};
constexpr Ratio ratio_2_2_[] = {{10, 2}};
constexpr ScaleEntry scale_2_2_{"bits", "", "bits", ratio_2_2_, 0, 2};
constexpr Ratio ratio_2_3_[] = {{10, 2}};
constexpr ScaleEntry scale_2_3_{"μBCH", "", "μBCH", ratio_2_3_, 0, 2};
constexpr Ratio ratio_2_4_[] = {{10, 0}};
constexpr ScaleEntry scale_2_4_{"satoshi", "", "sats", ratio_2_4_, 0, 0};
constexpr const ScaleEntry* scale_2_[] = {&scale_2_0_, &scale_2_1_, &scale_2_2_, &scale_2_3_, &scale_2_4_};
constexpr DefinitionEntry def_2_{"BCH", 0, 4, scale_2_};
constexpr Ratio ratio_3_0_[] = {{10, 27}};
constexpr ScaleEntry scale_3_0_{"Gether", "", "Gether", ratio_3_0_, 0, 18};
constexpr Ratio ratio_3_1_[] = {{10, 24}};
constexpr ScaleEntry scale_3_1_{"Mether", "", "Mether", ratio_3_1_, 0, 15};
constexpr Ratio ratio_3_2_[] = {{10, 21}};
constexpr ScaleEntry scale_3_2_{"Kether", "", "Kether", ratio_3_2_, 0, 12};
constexpr Ratio ratio_3_3_[] = {{10, 18}};
constexpr ScaleEntry scale_3_3_{"ETH", "", "ETH", ratio_3_3_, 0, 9};
constexpr Ratio ratio_3_4_[] = {{10, 15}};
constexpr ScaleEntry scale_3_4_{"Finney", "", "Finney", ratio_3_4_, 0, 6};
constexpr Ratio ratio_3_5_[] = {{10, 12}};
constexpr ScaleEntry scale_3_5_{"Szabo", "", "Szabo", ratio_3_5_, 0, 3};
constexpr Ratio ratio_3_6_[] = {{10, 9}};
constexpr ScaleEntry scale_3_6_{"Gwei", "", "Gwei", ratio_3_6_, 0, 0};
constexpr Ratio ratio_3_7_[] = {{10, 6}};
constexpr ScaleEntry scale_3_7_{"Mwei", "", "Mwei", ratio_3_7_, 0, 0};
constexpr Ratio ratio_3_8_[] = {{10, 3}};
constexpr ScaleEntry scale_3_8_{"Kwei", "", "Kwei", ratio_3_8_, 0, 0};
constexpr Ratio ratio_3_9_[] = {{10, 0}};
constexpr ScaleEntry scale_3_9_{"wei", "", "wei", ratio_3_9_, 0, 0};
constexpr const ScaleEntry* scale_3_[] = {&scale_3_0_, &scale_3_1_, &scale_3_2_, &scale_3_3_, &scale_3_4_,
                                          &scale_3_5_, &scale_3_6_, &scale_3_7_, &scale_3_8_, &scale_3_9_};
constexpr DefinitionEntry def_3_{"ETH", 3, 9, scale_3_};
constexpr Ratio ratio_4_0_[] = {{10, 6}};
constexpr ScaleEntry scale_4_0_{"XRP", "", "", ratio_4_0_, 0, 6};
constexpr Ratio ratio_4_1_[] = {{10, 0}};
constexpr ScaleEntry scale_4_1_{"atomic", "", "", ratio_4_1_, 0, 0};
constexpr const ScaleEntry* scale_4_[] = {&scale_4_0_, &scale_4_1_};
constexpr DefinitionEntry def_4_{"XRP", 0, 1, scale_4_};
constexpr Ratio ratio_5_0_[] = {{10, 8}};
constexpr ScaleEntry scale_5_0_{"LTC", "", "Ł", ratio_5_0_, 0, 6};
constexpr Ratio ratio_5_1_[] = {{10, 5}};
constexpr ScaleEntry scale_5_1_{"mLTC", "", "mŁ", ratio_5_1_, 0, 3};
constexpr Ratio ratio_5_2_[] = {{10, 2}};
constexpr ScaleEntry scale_5_2_{"μLTC", "", "μŁ", ratio_5_2_, 0, 0};
constexpr Ratio ratio_5_3_[] = {{10, 2}};
constexpr ScaleEntry scale_5_3_{"photons", "", "photons", ratio_5_3_, 0, 0};
constexpr Ratio ratio_5_4_[] = {{10, 0}};
constexpr ScaleEntry scale_5_4_{"litoshi", "", "litoshi", ratio_5_4_, 0, 0};
constexpr const ScaleEntry* scale_5_[] = {&scale_5_0_, &scale_5_1_, &scale_5_2_, &scale_5_3_, &scale_5_4_};
constexpr DefinitionEntry def_5_{"LTC", 0, 4, scale_5_};
constexpr Ratio ratio_6_0_[] = {{10, 16}};
constexpr ScaleEntry scale_6_0_{"DAO", "", "", ratio_6_0_, 0, 16};
constexpr Ratio ratio_6_1_[] = {{10, 0}};
constexpr ScaleEntry scale_6_1_{"atomic", "", "", ratio_6_1_, 0, 0};
constexpr const ScaleEntry* scale_6_[] = {&scale_6_0_, &scale_6_1_};
constexpr DefinitionEntry def_6_{"DAO", 0, 1, scale_6_};
constexpr Ratio ratio_7_0_[] = {{10, 18}};
constexpr ScaleEntry scale_7_0_{"XEM", "", "", ratio_7_0_, 0, 18};
constexpr Ratio ratio_7_1_[] = {{10, 0}};
constexpr ScaleEntry scale_7_1_{"atomic", "", "", ratio_7_1_, 0, 0};
constexpr const ScaleEntry* scale_7_[] = {&scale_7_0_, &scale_7_1_};
constexpr DefinitionEntry def_7_{"XEM", 0, 1, scale_7_};
constexpr Ratio ratio_8_0_[] = {{10, 8}};
constexpr ScaleEntry scale_8_0_{"DASH", "", "DASH", ratio_8_0_, 0, 8};
constexpr Ratio ratio_8_1_[] = {{10, 5}};
constexpr ScaleEntry scale_8_1_{"mDASH", "", "mDASH", ratio_8_1_, 0, 5};
constexpr Ratio ratio_8_2_[] = {{10, 2}};
constexpr ScaleEntry scale_8_2_{"μDASH", "", "μDASH", ratio_8_2_, 0, 2};
constexpr Ratio ratio_8_3_[] = {{10, 0}};
constexpr ScaleEntry scale_8_3_{"duff", "", "duff", ratio_8_3_, 0, 0};
constexpr const ScaleEntry* scale_8_[] = {&scale_8_0_, &scale_8_1_, &scale_8_2_, &scale_8_3_};
constexpr DefinitionEntry def_8_{"DASH", 0, 3, scale_8_};
constexpr Ratio ratio_9_0_[] = {{10, 18}};
constexpr ScaleEntry scale_9_0_{"MAID", "", "", ratio_9_0_, 0, 18};
constexpr Ratio ratio_9_1_[] = {{10, 0}};
constexpr ScaleEntry scale_9_1_{"atomic", "", "", ratio_9_1_, 0, 0};
constexpr const ScaleEntry* scale_9_[] = {&scale_9_0_, &scale_9_1_};
constexpr DefinitionEntry def_9_{"MAID", 0, 1, scale_9_};
constexpr Ratio ratio_10_0_[] = {{10, 18}};
constexpr ScaleEntry scale_10_0_{"LML", "", "", ratio_10_0_, 0, 18};
constexpr Ratio ratio_10_1_[] = {{10, 0}};
constexpr ScaleEntry scale_10_1_{"atomic", "", "", ratio_10_1_, 0, 0};
constexpr const ScaleEntry* scale_10_[] = {&scale_10_0_, &scale_10_1_};
constexpr DefinitionEntry def_10_{"LML", 0, 1, scale_10_};
constexpr Ratio ratio_11_0_[] = {{10, 18}};
constexpr ScaleEntry scale_11_0_{"DOGE", "", "", ratio_11_0_, 0, 18};
constexpr Ratio ratio_11_1_[] = {{10, 0}};
constexpr ScaleEntry scale_11_1_{"atomic", "", "", ratio_11_1_, 0, 0};
constexpr const ScaleEntry* scale_11_[] = {&scale_11_0_, &scale_11_1_};
constexpr DefinitionEntry def_11_{"DOGE", 0, 1, scale_11_};
constexpr Ratio ratio_12_0_[] = {{10, 9}};
constexpr ScaleEntry scale_12_0_{"DGD", "", "", ratio_12_0_, 0, 9};
constexpr Ratio ratio_12_1_[] = {{10, 0}};
constexpr ScaleEntry scale_12_1_{"atomic", "", "", ratio_12_1_, 0, 0};
constexpr const ScaleEntry* scale_12_[] = {&scale_12_0_, &scale_12_1_};
constexpr DefinitionEntry def_12_{"DGD", 0, 1, scale_12_};
constexpr Ratio ratio_13_0_[] = {{10, 18}};
constexpr ScaleEntry scale_13_0_{"XMR", "", "", ratio_13_0_, 0, 18};
constexpr Ratio ratio_13_1_[] = {{10, 0}};
constexpr ScaleEntry scale_13_1_{"atomic", "", "", ratio_13_1_, 0, 0};
constexpr const ScaleEntry* scale_13_[] = {&scale_13_0_, &scale_13_1_};
constexpr DefinitionEntry def_13_{"XMR", 0, 1, scale_13_};
constexpr Ratio ratio_14_0_[] = {{10, 18}};
constexpr ScaleEntry scale_14_0_{"WAVES", "", "", ratio_14_0_, 0, 18};
constexpr Ratio ratio_14_1_[] = {{10, 0}};
constexpr ScaleEntry scale_14_1_{"atomic", "", "", ratio_14_1_, 0, 0};
constexpr const ScaleEntry* scale_14_[] = {&scale_14_0_, &scale_14_1_};
constexpr DefinitionEntry def_14_{"WAVES", 0, 1, scale_14_};
constexpr Ratio ratio_15_0_[] = {{10, 18}};
constexpr ScaleEntry scale_15_0_{"NXT", "", "", ratio_15_0_, 0, 18};
constexpr Ratio ratio_15_1_[] = {{10, 0}};
constexpr ScaleEntry scale_15_1_{"atomic", "", "", ratio_15_1_, 0, 0};
constexpr const ScaleEntry* scale_15_[] = {&scale_15_0_, &scale_15_1_};
constexpr DefinitionEntry def_15_{"NXT", 0, 1, scale_15_};
constexpr Ratio ratio_16_0_[] = {{10, 18}};
constexpr ScaleEntry scale_16_0_{"SC", "", "", ratio_16_0_, 0, 18};
constexpr Ratio ratio_16_1_[] = {{10, 0}};
constexpr ScaleEntry scale_16_1_{"atomic", "", "", ratio_16_1_, 0, 0};
constexpr const ScaleEntry* scale_16_[] = {&scale_16_0_, &scale_16_1_};
constexpr DefinitionEntry def_16_{"SC", 0, 1, scale_16_};
constexpr Ratio ratio_17_0_[] = {{10, 18}};
constexpr ScaleEntry scale_17_0_{"STEEM", "", "", ratio_17_0_, 0, 18};
constexpr Ratio ratio_17_1_[] = {{10, 0}};
constexpr ScaleEntry scale_17_1_{"atomic", "", "", ratio_17_1_, 0, 0};
constexpr const ScaleEntry* scale_17_[] = {&scale_17_0_, &scale_17_1_};
constexpr DefinitionEntry def_17_{"STEEM", 0, 1, scale_17_};
constexpr Ratio ratio_18_0_[] = {{10, 18}};
constexpr ScaleEntry scale_18_0_{"AMP", "", "", ratio_18_0_, 0, 18};
constexpr Ratio ratio_18_1_[] = {{10, 0}};
constexpr ScaleEntry scale_18_1_{"atomic", "", "", ratio_18_1_, 0, 0};
constexpr const ScaleEntry* scale_18_[] = {&scale_18_0_, &scale_18_1_};
constexpr DefinitionEntry def_18_{"AMP", 0, 1, scale_18_};
constexpr Ratio ratio_19_0_[] = {{10, 18}};
constexpr ScaleEntry scale_19_0_{"XLM", "", "", ratio_19_0_, 0, 18};
constexpr Ratio ratio_19_1_[] = {{10, 0}};
constexpr ScaleEntry scale_19_1_{"atomic", "", "", ratio_19_1_, 0, 0};
constexpr const ScaleEntry* scale_19_[] = {&scale_19_0_, &scale_19_1_};
constexpr DefinitionEntry def_19_{"XLM", 0, 1, scale_19_};
constexpr Ratio ratio_20_0_[] = {{10, 8}};
constexpr ScaleEntry scale_20_0_{"FCT", "", "", ratio_20_0_, 0, 8};
constexpr Ratio ratio_20_1_[] = {{10, 0}};
constexpr ScaleEntry scale_20_1_{"atomic", "", "", ratio_20_1_, 0, 0};
constexpr const ScaleEntry* scale_20_[] = {&scale_20_0_, &scale_20_1_};
constexpr DefinitionEntry def_20_{"FCT", 0, 1, scale_20_};
constexpr Ratio ratio_21_0_[] = {{10, 18}};
constexpr ScaleEntry scale_21_0_{"BTS", "", "", ratio_21_0_, 0, 18};
constexpr Ratio ratio_21_1_[] = {{10, 0}};
constexpr ScaleEntry scale_21_1_{"atomic", "", "", ratio_21_1_, 0, 0};
constexpr const ScaleEntry* scale_21_[] = {&scale_21_0_, &scale_21_1_};
constexpr DefinitionEntry def_21_{"BTS", 0, 1, scale_21_};
constexpr Ratio ratio_22_0_[] = {{10, 0}};
constexpr ScaleEntry scale_22_0_{"dollars", "$", "", ratio_22_0_, 2, 3};
constexpr Ratio ratio_22_1_[] = {{10, -2}};
constexpr ScaleEntry scale_22_1_{"cents", "", "¢", ratio_22_1_, 0, 1};
constexpr Ratio ratio_22_2_[] = {{10, 6}};
constexpr ScaleEntry scale_22_2_{"millions", "$", "MM", ratio_22_2_, 0, 9};
constexpr Ratio ratio_22_3_[] = {{10, -3}};
constexpr ScaleEntry scale_22_3_{"mills", "", "₥", ratio_22_3_, 0, 0};
constexpr const ScaleEntry* scale_22_[] = {&scale_22_0_, &scale_22_1_, &scale_22_2_, &scale_22_3_};
constexpr DefinitionEntry def_22_{"USD", 0, 0, scale_22_};
constexpr Ratio ratio_42_0_[] = {{2, 30}};
constexpr ScaleEntry scale_42_0_{"PKT", "", "PKT", ratio_42_0_, 0, 11};
constexpr Ratio ratio_42_1_[] = {{2, 30}, {10, -3}};
constexpr ScaleEntry scale_42_1_{"mPKT", "", "mPKT", ratio_42_1_, 0, 8};
constexpr Ratio ratio_42_2_[] = {{2, 30}, {10, -6}};
constexpr ScaleEntry scale_42_2_{"μPKT", "", "μPKT", ratio_42_2_, 0, 5};
constexpr Ratio ratio_42_3_[] = {{2, 30}, {10, -9}};
constexpr ScaleEntry scale_42_3_{"nPKT", "", "nPKT", ratio_42_3_, 0, 2};
constexpr Ratio ratio_42_4_[] = {{10, 0}};
constexpr ScaleEntry scale_42_4_{"pack", "", "pack", ratio_42_4_, 0, 0};
constexpr Ratio ratio_42_5_[] = {{10, 0}};
constexpr ScaleEntry scale_42_5_{"satoshi", "", "sats", ratio_42_5_, 0, 0};
constexpr const ScaleEntry* scale_42_[] = {&scale_42_0_, &scale_42_1_, &scale_42_2_,
                                           &scale_42_3_, &scale_42_4_, &scale_42_5_};
constexpr DefinitionEntry def_42_{"PKT", 0, 5, scale_42_};
constexpr Ratio ratio_43_0_[] = {{10, 8}};
constexpr ScaleEntry scale_43_0_{"BTC", "", "tBTC", ratio_43_0_, 0, 8};
constexpr Ratio ratio_43_1_[] = {{10, 5}};
constexpr ScaleEntry scale_43_1_{"mBTC", "", "mBTC", ratio_43_1_, 0, 5};
constexpr Ratio ratio_43_2_[] = {{10, 2}};
constexpr ScaleEntry scale_43_2_{"bits", "", "bits", ratio_43_2_, 0, 2};
constexpr Ratio ratio_43_3_[] = {{10, 2}};
constexpr ScaleEntry scale_43_3_{"μBTC", "", "μBTC", ratio_43_3_, 0, 2};
constexpr Ratio ratio_43_4_[] = {{10, 0}};
constexpr ScaleEntry scale_43_4_{"satoshi", "", "sats", ratio_43_4_, 0, 0};
constexpr const ScaleEntry* scale_43_[] = {&scale_43_0_, &scale_43_1_, &scale_43_2_, &scale_43_3_,
                                           &scale_43_4_};
constexpr DefinitionEntry def_43_{"tnBTC", 0, 4, scale_43_};
constexpr Ratio ratio_44_0_[] = {{10, 8}};
constexpr ScaleEntry scale_44_0_{"BCH", "", "tBCH", ratio_44_0_, 0, 8};
constexpr Ratio ratio_44_1_[] = {{10, 5}};
constexpr ScaleEntry scale_44_1_{"mBCH", "", "mBCH", ratio_44_1_, 0, 5};
constexpr Ratio ratio_44_2_[] = {{10, 2}};
constexpr ScaleEntry scale_44_2_{"bits", "", "bits", ratio_44_2_, 0, 2};
constexpr Ratio ratio_44_3_[] = {{10, 2}};
constexpr ScaleEntry scale_44_3_{"μBCH", "", "μBCH", ratio_44_3_, 0, 2};
constexpr Ratio ratio_44_4_[] = {{10, 0}};
constexpr ScaleEntry scale_44_4_{"satoshi", "", "sats", ratio_44_4_, 0, 0};
constexpr const ScaleEntry* scale_44_[] = {&scale_44_0_, &scale_44_1_, &scale_44_2_, &scale_44_3_,
                                           &scale_44_4_};
constexpr DefinitionEntry def_44_{"tnBCH", 0, 4, scale_44_};
constexpr Ratio ratio_45_0_[] = {{10, 6}};
constexpr ScaleEntry scale_45_0_{"tnXRP", "", "", ratio_45_0_, 0, 6};
constexpr Ratio ratio_45_1_[] = {{10, 0}};
constexpr ScaleEntry scale_45_1_{"atomic", "", "", ratio_45_1_, 0, 0};
constexpr const ScaleEntry* scale_45_[] = {&scale_45_0_, &scale_45_1_};
constexpr DefinitionEntry def_45_{"tnXRP", 0, 1, scale_45_};
constexpr Ratio ratio_46_0_[] = {{10, 8}};
constexpr ScaleEntry scale_46_0_{"LTC", "", "Ł", ratio_46_0_, 0, 6};
constexpr Ratio ratio_46_1_[] = {{10, 5}};
constexpr ScaleEntry scale_46_1_{"mLTC", "", "mŁ", ratio_46_1_, 0, 3};
constexpr Ratio ratio_46_2_[] = {{10, 2}};
constexpr ScaleEntry scale_46_2_{"μLTC", "", "μŁ", ratio_46_2_, 0, 0};
constexpr Ratio ratio_46_3_[] = {{10, 2}};
constexpr ScaleEntry scale_46_3_{"photons", "", "photons", ratio_46_3_, 0, 0};
constexpr Ratio ratio_46_4_[] = {{10, 0}};
constexpr ScaleEntry scale_46_4_{"litoshi", "", "litoshi", ratio_46_4_, 0, 0};
constexpr const ScaleEntry* scale_46_[] = {&scale_46_0_, &scale_46_1_, &scale_46_2_, &scale_46_3_,
                                           &scale_46_4_};
constexpr DefinitionEntry def_46_{"tnLTC", 0, 4, scale_46_};
constexpr Ratio ratio_47_0_[] = {{10, 18}};
constexpr ScaleEntry scale_47_0_{"TNXEM", "", "", ratio_47_0_, 0, 18};
constexpr Ratio ratio_47_1_[] = {{10, 0}};
constexpr ScaleEntry scale_47_1_{"atomic", "", "", ratio_47_1_, 0, 0};
constexpr const ScaleEntry* scale_47_[] = {&scale_47_0_, &scale_47_1_};
constexpr DefinitionEntry def_47_{"tnNEM", 0, 1, scale_47_};
constexpr Ratio ratio_48_0_[] = {{10, 8}};
constexpr ScaleEntry scale_48_0_{"DASH", "", "tDASH", ratio_48_0_, 0, 8};
constexpr Ratio ratio_48_1_[] = {{10, 5}};
constexpr ScaleEntry scale_48_1_{"mDASH", "", "mDASH", ratio_48_1_, 0, 5};
constexpr Ratio ratio_48_2_[] = {{10, 2}};
constexpr ScaleEntry scale_48_2_{"μDASH", "", "μDASH", ratio_48_2_, 0, 2};
constexpr Ratio ratio_48_3_[] = {{10, 0}};
constexpr ScaleEntry scale_48_3_{"duff", "", "duff", ratio_48_3_, 0, 0};
constexpr const ScaleEntry* scale_48_[] = {&scale_48_0_, &scale_48_1_, &scale_48_2_, &scale_48_3_};
constexpr DefinitionEntry def_48_{"tnDASH", 0, 3, scale_48_};
constexpr Ratio ratio_49_0_[] = {{10, 18}};
constexpr ScaleEntry scale_49_0_{"TNMAID", "", "", ratio_49_0_, 0, 18};
constexpr Ratio ratio_49_1_[] = {{10, 0}};
constexpr ScaleEntry scale_49_1_{"atomic", "", "", ratio_49_1_, 0, 0};
constexpr const ScaleEntry* scale_49_[] = {&scale_49_0_, &scale_49_1_};
constexpr DefinitionEntry def_49_{"tnMAID", 0, 1, scale_49_};
constexpr Ratio ratio_51_0_[] = {{10, 18}};
constexpr ScaleEntry scale_51_0_{"TNDOGE", "", "", ratio_51_0_, 0, 18};
constexpr Ratio ratio_51_1_[] = {{10, 0}};
constexpr ScaleEntry scale_51_1_{"atomic", "", "", ratio_51_1_, 0, 0};
constexpr const ScaleEntry* scale_51_[] = {&scale_51_0_, &scale_51_1_};
constexpr DefinitionEntry def_51_{"tnDOGE", 0, 1, scale_51_};
constexpr Ratio ratio_52_0_[] = {{10, 18}};
constexpr ScaleEntry scale_52_0_{"TNXMR", "", "", ratio_52_0_, 0, 18};
constexpr Ratio ratio_52_1_[] = {{10, 0}};
constexpr ScaleEntry scale_52_1_{"atomic", "", "", ratio_52_1_, 0, 0};
constexpr const ScaleEntry* scale_52_[] = {&scale_52_0_, &scale_52_1_};
constexpr DefinitionEntry def_52_{"tnXMR", 0, 1, scale_52_};
constexpr Ratio ratio_53_0_[] = {{10, 18}};
constexpr ScaleEntry scale_53_0_{"TNWAVES", "", "", ratio_53_0_, 0, 18};
constexpr Ratio ratio_53_1_[] = {{10, 0}};
constexpr ScaleEntry scale_53_1_{"atomic", "", "", ratio_53_1_, 0, 0};
constexpr const ScaleEntry* scale_53_[] = {&scale_53_0_, &scale_53_1_};
constexpr DefinitionEntry def_53_{"tnWAVES", 0, 1, scale_53_};
constexpr Ratio ratio_54_0_[] = {{10, 18}};
constexpr ScaleEntry scale_54_0_{"TNNXT", "", "", ratio_54_0_, 0, 18};
constexpr Ratio ratio_54_1_[] = {{10, 0}};
constexpr ScaleEntry scale_54_1_{"atomic", "", "", ratio_54_1_, 0, 0};
constexpr const ScaleEntry* scale_54_[] = {&scale_54_0_, &scale_54_1_};
constexpr DefinitionEntry def_54_{"tnNXT", 0, 1, scale_54_};
constexpr Ratio ratio_55_0_[] = {{10, 18}};
constexpr ScaleEntry scale_55_0_{"TNSC", "", "", ratio_55_0_, 0, 18};
constexpr Ratio ratio_55_1_[] = {{10, 0}};
constexpr ScaleEntry scale_55_1_{"atomic", "", "", ratio_55_1_, 0, 0};
constexpr const ScaleEntry* scale_55_[] = {&scale_55_0_, &scale_55_1_};
constexpr DefinitionEntry def_55_{"tnSC", 0, 1, scale_55_};
constexpr Ratio ratio_56_0_[] = {{10, 18}};
constexpr ScaleEntry scale_56_0_{"TNSTEEM", "", "", ratio_56_0_, 0, 18};
constexpr Ratio ratio_56_1_[] = {{10, 0}};
constexpr ScaleEntry scale_56_1_{"atomic", "", "", ratio_56_1_, 0, 0};
constexpr const ScaleEntry* scale_56_[] = {&scale_56_0_, &scale_56_1_};
constexpr DefinitionEntry def_56_{"tnSTEEM", 0, 1, scale_56_};
constexpr Ratio ratio_57_0_[] = {{2, 30}};
constexpr ScaleEntry scale_57_0_{"PKT", "", "PKT", ratio_57_0_, 0, 11};
constexpr Ratio ratio_57_1_[] = {{2, 30}, {10, -3}};
constexpr ScaleEntry scale_57_1_{"mPKT", "", "mPKT", ratio_57_1_, 0, 8};
constexpr Ratio ratio_57_2_[] = {{2, 30}, {10, -6}};
constexpr ScaleEntry scale_57_2_{"μPKT", "", "μPKT", ratio_57_2_, 0, 5};
constexpr Ratio ratio_57_3_[] = {{2, 30}, {10, -9}};
constexpr ScaleEntry scale_57_3_{"nPKT", "", "nPKT", ratio_57_3_, 0, 2};
constexpr Ratio ratio_57_4_[] = {{10, 0}};
constexpr ScaleEntry scale_57_4_{"pack", "", "pack", ratio_57_4_, 0, 0};
constexpr const ScaleEntry* scale_57_[] = {&scale_57_0_, &scale_57_1_, &scale_57_2_, &scale_57_3_,
                                           &scale_57_4_};
constexpr DefinitionEntry def_57_{"tnPKT", 0, 4, scale_57_};
constexpr Ratio ratio_58_0_[] = {{10, 18}};
constexpr ScaleEntry scale_58_0_{"TNETH", "", "", ratio_58_0_, 0, 18};
constexpr Ratio ratio_58_1_[] = {{10, 0}};
constexpr ScaleEntry scale_58_1_{"atomic", "", "", ratio_58_1_, 0, 0};
constexpr const ScaleEntry* scale_58_[] = {&scale_58_0_, &scale_58_1_};
constexpr DefinitionEntry def_58_{"ETHolympic", 0, 1, scale_58_};
constexpr Ratio ratio_60_0_[] = {{10, 18}};
constexpr ScaleEntry scale_60_0_{"EXP", "", "", ratio_60_0_, 0, 18};
constexpr Ratio ratio_60_1_[] = {{10, 0}};
constexpr ScaleEntry scale_60_1_{"atomic", "", "", ratio_60_1_, 0, 0};
constexpr const ScaleEntry* scale_60_[] = {&scale_60_0_, &scale_60_1_};
constexpr DefinitionEntry def_60_{"EXP", 0, 1, scale_60_};
constexpr Ratio ratio_61_0_[] = {{10, 18}};
constexpr ScaleEntry scale_61_0_{"TNETH", "", "", ratio_61_0_, 0, 18};
constexpr Ratio ratio_61_1_[] = {{10, 0}};
constexpr ScaleEntry scale_61_1_{"atomic", "", "", ratio_61_1_, 0, 0};
constexpr const ScaleEntry* scale_61_[] = {&scale_61_0_, &scale_61_1_};
constexpr DefinitionEntry def_61_{"ETHmorden", 0, 1, scale_61_};
constexpr Ratio ratio_62_0_[] = {{10, 27}};
constexpr ScaleEntry scale_62_0_{"Gether", "", "Gether", ratio_62_0_, 0, 18};
constexpr Ratio ratio_62_1_[] = {{10, 24}};
constexpr ScaleEntry scale_62_1_{"Mether", "", "Mether", ratio_62_1_, 0, 15};
constexpr Ratio ratio_62_2_[] = {{10, 21}};
constexpr ScaleEntry scale_62_2_{"Kether", "", "Kether", ratio_62_2_, 0, 12};
constexpr Ratio ratio_62_3_[] = {{10, 18}};
constexpr ScaleEntry scale_62_3_{"ETH", "", "ETH", ratio_62_3_, 0, 9};
constexpr Ratio ratio_62_4_[] = {{10, 15}};
constexpr ScaleEntry scale_62_4_{"Finney", "", "Finney", ratio_62_4_, 0, 6};
constexpr Ratio ratio_62_5_[] = {{10, 12}};
constexpr ScaleEntry scale_62_5_{"Szabo", "", "Szabo", ratio_62_5_, 0, 3};
constexpr Ratio ratio_62_6_[] = {{10, 9}};
constexpr ScaleEntry scale_62_6_{"Gwei", "", "Gwei", ratio_62_6_, 0, 0};
constexpr Ratio ratio_62_7_[] = {{10, 6}};
constexpr ScaleEntry scale_62_7_{"Mwei", "", "Mwei", ratio_62_7_, 0, 0};
constexpr Ratio ratio_62_8_[] = {{10, 3}};
constexpr ScaleEntry scale_62_8_{"Kwei", "", "Kwei", ratio_62_8_, 0, 0};
constexpr Ratio ratio_62_9_[] = {{10, 0}};
constexpr ScaleEntry scale_62_9_{"wei", "", "wei", ratio_62_9_, 0, 0};
constexpr const ScaleEntry* scale_62_[] = {&scale_62_0_, &scale_62_1_, &scale_62_2_, &scale_62_3_,
                                           &scale_62_4_, &scale_62_5_, &scale_62_6_, &scale_62_7_,
                                           &scale_62_8_, &scale_62_9_};
constexpr DefinitionEntry def_62_{"ETHropsten", 3, 9, scale_62_};
constexpr Ratio ratio_63_0_[] = {{10, 18}};
constexpr ScaleEntry scale_63_0_{"TNETH", "", "", ratio_63_0_, 0, 18};
constexpr Ratio ratio_63_1_[] = {{10, 0}};
constexpr ScaleEntry scale_63_1_{"atomic", "", "", ratio_63_1_, 0, 0};
constexpr const ScaleEntry* scale_63_[] = {&scale_63_0_, &scale_63_1_};
constexpr DefinitionEntry def_63_{"ETHrinkeby", 0, 1, scale_63_};
constexpr Ratio ratio_64_0_[] = {{10, 18}};
constexpr ScaleEntry scale_64_0_{"TNETH", "", "", ratio_64_0_, 0, 18};
constexpr Ratio ratio_64_1_[] = {{10, 0}};
constexpr ScaleEntry scale_64_1_{"atomic", "", "", ratio_64_1_, 0, 0};
constexpr const ScaleEntry* scale_64_[] = {&scale_64_0_, &scale_64_1_};
constexpr DefinitionEntry def_64_{"ETHkovan", 0, 1, scale_64_};
constexpr Ratio ratio_65_0_[] = {{10, 18}};
constexpr ScaleEntry scale_65_0_{"TNPOA", "", "", ratio_65_0_, 0, 18};
constexpr Ratio ratio_65_1_[] = {{10, 0}};
constexpr ScaleEntry scale_65_1_{"atomic", "", "", ratio_65_1_, 0, 0};
constexpr const ScaleEntry* scale_65_[] = {&scale_65_0_, &scale_65_1_};
constexpr DefinitionEntry def_65_{"tnPOA", 0, 1, scale_65_};
constexpr Ratio ratio_66_0_[] = {{10, 18}};
constexpr ScaleEntry scale_66_0_{"POA", "", "", ratio_66_0_, 0, 18};
constexpr Ratio ratio_66_1_[] = {{10, 0}};
constexpr ScaleEntry scale_66_1_{"atomic", "", "", ratio_66_1_, 0, 0};
constexpr const ScaleEntry* scale_66_[] = {&scale_66_0_, &scale_66_1_};
constexpr DefinitionEntry def_66_{"POA", 0, 1, scale_66_};
constexpr Ratio ratio_67_0_[] = {{10, 8}};
constexpr ScaleEntry scale_67_0_{"Unit", "", "units", ratio_67_0_, 0, 8};
constexpr const ScaleEntry* scale_67_[] = {&scale_67_0_};
constexpr DefinitionEntry def_67_{"UNITTEST", 0, 0, scale_67_};
constexpr Ratio ratio_68_0_[] = {{10, 8}};
constexpr ScaleEntry scale_68_0_{"BNB", "", "BNB", ratio_68_0_, 0, 8};
constexpr Ratio ratio_68_1_[] = {{10, 0}};
constexpr ScaleEntry scale_68_1_{"jager", "", "jager", ratio_68_1_, 0, 0};
constexpr const ScaleEntry* scale_68_[] = {&scale_68_0_, &scale_68_1_};
constexpr DefinitionEntry def_68_{"BNB", 0, 1, scale_68_};
constexpr Ratio ratio_69_0_[] = {{10, 18}};
constexpr ScaleEntry scale_69_0_{"SOL", "", "", ratio_69_0_, 0, 18};
constexpr Ratio ratio_69_1_[] = {{10, 0}};
constexpr ScaleEntry scale_69_1_{"atomic", "", "", ratio_69_1_, 0, 0};
constexpr const ScaleEntry* scale_69_[] = {&scale_69_0_, &scale_69_1_};
constexpr DefinitionEntry def_69_{"SOL", 0, 1, scale_69_};
constexpr Ratio ratio_70_0_[] = {{10, 6}};
constexpr ScaleEntry scale_70_0_{"USDT", "", "USDT", ratio_70_0_, 0, 6};
constexpr Ratio ratio_70_1_[] = {{10, 0}};
constexpr ScaleEntry scale_70_1_{"atomic", "", "", ratio_70_1_, 0, 0};
constexpr const ScaleEntry* scale_70_[] = {&scale_70_0_, &scale_70_1_};
constexpr DefinitionEntry def_70_{"USDT", 0, 1, scale_70_};
constexpr Ratio ratio_71_0_[] = {{10, 18}};
constexpr ScaleEntry scale_71_0_{"ADA", "", "", ratio_71_0_, 0, 18};
constexpr Ratio ratio_71_1_[] = {{10, 0}};
constexpr ScaleEntry scale_71_1_{"atomic", "", "", ratio_71_1_, 0, 0};
constexpr const ScaleEntry* scale_71_[] = {&scale_71_0_, &scale_71_1_};
constexpr DefinitionEntry def_71_{"ADA", 0, 1, scale_71_};
constexpr Ratio ratio_72_0_[] = {{10, 18}};
constexpr ScaleEntry scale_72_0_{"DOT", "", "", ratio_72_0_, 0, 18};
constexpr Ratio ratio_72_1_[] = {{10, 0}};
constexpr ScaleEntry scale_72_1_{"atomic", "", "", ratio_72_1_, 0, 0};
constexpr const ScaleEntry* scale_72_[] = {&scale_72_0_, &scale_72_1_};
constexpr DefinitionEntry def_72_{"DOT", 0, 1, scale_72_};
constexpr Ratio ratio_73_0_[] = {{10, 6}};
constexpr ScaleEntry scale_73_0_{"USDC", "", "USDC", ratio_73_0_, 0, 6};
constexpr Ratio ratio_73_1_[] = {{10, 0}};
constexpr ScaleEntry scale_73_1_{"atomic", "", "", ratio_73_1_, 0, 0};
constexpr const ScaleEntry* scale_73_[] = {&scale_73_0_, &scale_73_1_};
constexpr DefinitionEntry def_73_{"USDC", 0, 1, scale_73_};
constexpr Ratio ratio_74_0_[] = {{10, 18}};
constexpr ScaleEntry scale_74_0_{"SHIB", "", "SHIB", ratio_74_0_, 0, 18};
constexpr Ratio ratio_74_1_[] = {{10, 0}};
constexpr ScaleEntry scale_74_1_{"atomic", "", "", ratio_74_1_, 0, 0};
constexpr const ScaleEntry* scale_74_[] = {&scale_74_0_, &scale_74_1_};
constexpr DefinitionEntry def_74_{"SHIB", 0, 1, scale_74_};
constexpr Ratio ratio_75_0_[] = {{10, 18}};
constexpr ScaleEntry scale_75_0_{"LUNA", "", "", ratio_75_0_, 0, 18};
constexpr Ratio ratio_75_1_[] = {{10, 0}};
constexpr ScaleEntry scale_75_1_{"atomic", "", "", ratio_75_1_, 0, 0};
constexpr const ScaleEntry* scale_75_[] = {&scale_75_0_, &scale_75_1_};
constexpr DefinitionEntry def_75_{"LUNA", 0, 1, scale_75_};
constexpr Ratio ratio_76_0_[] = {{10, 9}};
constexpr ScaleEntry scale_76_0_{"AVAX", "", "", ratio_76_0_, 0, 9};
constexpr Ratio ratio_76_1_[] = {{10, 0}};
constexpr ScaleEntry scale_76_1_{"atomic", "", "", ratio_76_1_, 0, 0};
constexpr const ScaleEntry* scale_76_[] = {&scale_76_0_, &scale_76_1_};
constexpr DefinitionEntry def_76_{"AVAX", 0, 1, scale_76_};
constexpr Ratio ratio_77_0_[] = {{10, 18}};
constexpr ScaleEntry scale_77_0_{"UNI", "", "UNI", ratio_77_0_, 0, 18};
constexpr Ratio ratio_77_1_[] = {{10, 0}};
constexpr ScaleEntry scale_77_1_{"atomic", "", "", ratio_77_1_, 0, 0};
constexpr const ScaleEntry* scale_77_[] = {&scale_77_0_, &scale_77_1_};
constexpr DefinitionEntry def_77_{"UNI", 0, 1, scale_77_};
constexpr Ratio ratio_78_0_[] = {{10, 18}};
constexpr ScaleEntry scale_78_0_{"LINK", "", "LINK", ratio_78_0_, 0, 18};
constexpr Ratio ratio_78_1_[] = {{10, 0}};
constexpr ScaleEntry scale_78_1_{"atomic", "", "", ratio_78_1_, 0, 0};
constexpr const ScaleEntry* scale_78_[] = {&scale_78_0_, &scale_78_1_};
constexpr DefinitionEntry def_78_{"LINK", 0, 1, scale_78_};
constexpr Ratio ratio_79_0_[] = {{10, 8}};
constexpr ScaleEntry scale_79_0_{"WBTC", "", "WBTC", ratio_79_0_, 0, 8};
constexpr Ratio ratio_79_1_[] = {{10, 0}};
constexpr ScaleEntry scale_79_1_{"atomic", "", "", ratio_79_1_, 0, 0};
constexpr const ScaleEntry* scale_79_[] = {&scale_79_0_, &scale_79_1_};
constexpr DefinitionEntry def_79_{"WBTC", 0, 1, scale_79_};
constexpr Ratio ratio_80_0_[] = {{10, 18}};
constexpr ScaleEntry scale_80_0_{"BUSD", "", "BUSD", ratio_80_0_, 0, 18};
constexpr Ratio ratio_80_1_[] = {{10, 0}};
constexpr ScaleEntry scale_80_1_{"atomic", "", "", ratio_80_1_, 0, 0};
constexpr const ScaleEntry* scale_80_[] = {&scale_80_0_, &scale_80_1_};
constexpr DefinitionEntry def_80_{"BUSD", 0, 1, scale_80_};
constexpr Ratio ratio_81_0_[] = {{10, 18}};
constexpr ScaleEntry scale_81_0_{"MATIC", "", "MATIC", ratio_81_0_, 0, 18};
constexpr Ratio ratio_81_1_[] = {{10, 0}};
constexpr ScaleEntry scale_81_1_{"atomic", "", "", ratio_81_1_, 0, 0};
constexpr const ScaleEntry* scale_81_[] = {&scale_81_0_, &scale_81_1_};
constexpr DefinitionEntry def_81_{"MATIC", 0, 1, scale_81_};
constexpr Ratio ratio_82_0_[] = {{10, 6}};
constexpr ScaleEntry scale_82_0_{"ALGO", "", "", ratio_82_0_, 0, 6};
constexpr Ratio ratio_82_1_[] = {{10, 0}};
constexpr ScaleEntry scale_82_1_{"atomic", "", "", ratio_82_1_, 0, 0};
constexpr const ScaleEntry* scale_82_[] = {&scale_82_0_, &scale_82_1_};
constexpr DefinitionEntry def_82_{"ALGO", 0, 1, scale_82_};
constexpr Ratio ratio_83_0_[] = {{10, 18}};
constexpr ScaleEntry scale_83_0_{"VET", "", "", ratio_83_0_, 0, 18};
constexpr Ratio ratio_83_1_[] = {{10, 0}};
constexpr ScaleEntry scale_83_1_{"atomic", "", "", ratio_83_1_, 0, 0};
constexpr const ScaleEntry* scale_83_[] = {&scale_83_0_, &scale_83_1_};
constexpr DefinitionEntry def_83_{"VET", 0, 1, scale_83_};
constexpr Ratio ratio_84_0_[] = {{10, 18}};
constexpr ScaleEntry scale_84_0_{"AXS", "", "", ratio_84_0_, 0, 18};
constexpr Ratio ratio_84_1_[] = {{10, 0}};
constexpr ScaleEntry scale_84_1_{"atomic", "", "", ratio_84_1_, 0, 0};
constexpr const ScaleEntry* scale_84_[] = {&scale_84_0_, &scale_84_1_};
constexpr DefinitionEntry def_84_{"AXS", 0, 1, scale_84_};
constexpr Ratio ratio_85_0_[] = {{10, 18}};
constexpr ScaleEntry scale_85_0_{"ICP", "", "", ratio_85_0_, 0, 18};
constexpr Ratio ratio_85_1_[] = {{10, 0}};
constexpr ScaleEntry scale_85_1_{"atomic", "", "", ratio_85_1_, 0, 0};
constexpr const ScaleEntry* scale_85_[] = {&scale_85_0_, &scale_85_1_};
constexpr DefinitionEntry def_85_{"ICP", 0, 1, scale_85_};
constexpr Ratio ratio_86_0_[] = {{10, 8}};
constexpr ScaleEntry scale_86_0_{"CRO", "", "CRO", ratio_86_0_, 0, 8};
constexpr Ratio ratio_86_1_[] = {{10, 0}};
constexpr ScaleEntry scale_86_1_{"atomic", "", "", ratio_86_1_, 0, 0};
constexpr const ScaleEntry* scale_86_[] = {&scale_86_0_, &scale_86_1_};
constexpr DefinitionEntry def_86_{"CRO", 0, 1, scale_86_};
constexpr Ratio ratio_87_0_[] = {{10, 18}};
constexpr ScaleEntry scale_87_0_{"ATOM", "", "", ratio_87_0_, 0, 18};
constexpr Ratio ratio_87_1_[] = {{10, 0}};
constexpr ScaleEntry scale_87_1_{"atomic", "", "", ratio_87_1_, 0, 0};
constexpr const ScaleEntry* scale_87_[] = {&scale_87_0_, &scale_87_1_};
constexpr DefinitionEntry def_87_{"ATOM", 0, 1, scale_87_};
constexpr Ratio ratio_88_0_[] = {{10, 18}};
constexpr ScaleEntry scale_88_0_{"THETA", "", "THETA", ratio_88_0_, 0, 18};
constexpr Ratio ratio_88_1_[] = {{10, 0}};
constexpr ScaleEntry scale_88_1_{"atomic", "", "", ratio_88_1_, 0, 0};
constexpr const ScaleEntry* scale_88_[] = {&scale_88_0_, &scale_88_1_};
constexpr DefinitionEntry def_88_{"THETA", 0, 1, scale_88_};
constexpr Ratio ratio_89_0_[] = {{10, 18}};
constexpr ScaleEntry scale_89_0_{"FIL", "", "", ratio_89_0_, 0, 18};
constexpr Ratio ratio_89_1_[] = {{10, 0}};
constexpr ScaleEntry scale_89_1_{"atomic", "", "", ratio_89_1_, 0, 0};
constexpr const ScaleEntry* scale_89_[] = {&scale_89_0_, &scale_89_1_};
constexpr DefinitionEntry def_89_{"FIL", 0, 1, scale_89_};
constexpr Ratio ratio_90_0_[] = {{10, 6}};
constexpr ScaleEntry scale_90_0_{"TRX", "", "TRX", ratio_90_0_, 0, 6};
constexpr Ratio ratio_90_1_[] = {{10, 0}};
constexpr ScaleEntry scale_90_1_{"sun", "", "sun", ratio_90_1_, 0, 0};
constexpr const ScaleEntry* scale_90_[] = {&scale_90_0_, &scale_90_1_};
constexpr DefinitionEntry def_90_{"TRX", 0, 1, scale_90_};
constexpr Ratio ratio_91_0_[] = {{10, 18}};
constexpr ScaleEntry scale_91_0_{"FTT", "", "", ratio_91_0_, 0, 18};
constexpr Ratio ratio_91_1_[] = {{10, 0}};
constexpr ScaleEntry scale_91_1_{"atomic", "", "", ratio_91_1_, 0, 0};
constexpr const ScaleEntry* scale_91_[] = {&scale_91_0_, &scale_91_1_};
constexpr DefinitionEntry def_91_{"FTT", 0, 1, scale_91_};
constexpr Ratio ratio_92_0_[] = {{10, 18}};
constexpr ScaleEntry scale_92_0_{"ETC", "", "", ratio_92_0_, 0, 18};
constexpr Ratio ratio_92_1_[] = {{10, 0}};
constexpr ScaleEntry scale_92_1_{"atomic", "", "", ratio_92_1_, 0, 0};
constexpr const ScaleEntry* scale_92_[] = {&scale_92_0_, &scale_92_1_};
constexpr DefinitionEntry def_92_{"ETC", 0, 1, scale_92_};
constexpr Ratio ratio_93_0_[] = {{10, 18}};
constexpr ScaleEntry scale_93_0_{"FTM", "", "FTM", ratio_93_0_, 0, 18};
constexpr Ratio ratio_93_1_[] = {{10, 0}};
constexpr ScaleEntry scale_93_1_{"atomic", "", "", ratio_93_1_, 0, 0};
constexpr const ScaleEntry* scale_93_[] = {&scale_93_0_, &scale_93_1_};
constexpr DefinitionEntry def_93_{"FTM", 0, 1, scale_93_};
constexpr Ratio ratio_94_0_[] = {{10, 18}};
constexpr ScaleEntry scale_94_0_{"DAI", "", "DAI", ratio_94_0_, 0, 18};
constexpr Ratio ratio_94_1_[] = {{10, 0}};
constexpr ScaleEntry scale_94_1_{"atomic", "", "", ratio_94_1_, 0, 0};
constexpr const ScaleEntry* scale_94_[] = {&scale_94_0_, &scale_94_1_};
constexpr DefinitionEntry def_94_{"DAI", 0, 1, scale_94_};
constexpr Ratio ratio_95_0_[] = {{10, 18}};
constexpr ScaleEntry scale_95_0_{"BTCB", "", "", ratio_95_0_, 0, 18};
constexpr Ratio ratio_95_1_[] = {{10, 0}};
constexpr ScaleEntry scale_95_1_{"atomic", "", "", ratio_95_1_, 0, 0};
constexpr const ScaleEntry* scale_95_[] = {&scale_95_0_, &scale_95_1_};
constexpr DefinitionEntry def_95_{"BTCB", 0, 1, scale_95_};
constexpr Ratio ratio_96_0_[] = {{10, 18}};
constexpr ScaleEntry scale_96_0_{"EGLD", "", "", ratio_96_0_, 0, 18};
constexpr Ratio ratio_96_1_[] = {{10, 0}};
constexpr ScaleEntry scale_96_1_{"atomic", "", "", ratio_96_1_, 0, 0};
constexpr const ScaleEntry* scale_96_[] = {&scale_96_0_, &scale_96_1_};
constexpr DefinitionEntry def_96_{"EGLD", 0, 1, scale_96_};
constexpr Ratio ratio_97_0_[] = {{10, 18}};
constexpr ScaleEntry scale_97_0_{"HBAR", "", "", ratio_97_0_, 0, 18};
constexpr Ratio ratio_97_1_[] = {{10, 0}};
constexpr ScaleEntry scale_97_1_{"atomic", "", "", ratio_97_1_, 0, 0};
constexpr const ScaleEntry* scale_97_[] = {&scale_97_0_, &scale_97_1_};
constexpr DefinitionEntry def_97_{"HBAR", 0, 1, scale_97_};
constexpr Ratio ratio_98_0_[] = {{10, 6}};
constexpr ScaleEntry scale_98_0_{"XTZ", "", "", ratio_98_0_, 0, 6};
constexpr Ratio ratio_98_1_[] = {{10, 0}};
constexpr ScaleEntry scale_98_1_{"atomic", "", "", ratio_98_1_, 0, 0};
constexpr const ScaleEntry* scale_98_[] = {&scale_98_0_, &scale_98_1_};
constexpr DefinitionEntry def_98_{"XTZ", 0, 1, scale_98_};
constexpr Ratio ratio_99_0_[] = {{10, 18}};
constexpr ScaleEntry scale_99_0_{"MANA", "", "MANA", ratio_99_0_, 0, 18};
constexpr Ratio ratio_99_1_[] = {{10, 0}};
constexpr ScaleEntry scale_99_1_{"atomic", "", "", ratio_99_1_, 0, 0};
constexpr const ScaleEntry* scale_99_[] = {&scale_99_0_, &scale_99_1_};
constexpr DefinitionEntry def_99_{"MANA", 0, 1, scale_99_};
constexpr Ratio ratio_100_0_[] = {{10, 18}};
constexpr ScaleEntry scale_100_0_{"NEAR", "", "", ratio_100_0_, 0, 18};
constexpr Ratio ratio_100_1_[] = {{10, 0}};
constexpr ScaleEntry scale_100_1_{"atomic", "", "", ratio_100_1_, 0, 0};
constexpr const ScaleEntry* scale_100_[] = {&scale_100_0_, &scale_100_1_};
constexpr DefinitionEntry def_100_{"NEAR", 0, 1, scale_100_};
constexpr Ratio ratio_101_0_[] = {{10, 18}};
constexpr ScaleEntry scale_101_0_{"GRT", "", "GRT", ratio_101_0_, 0, 18};
constexpr Ratio ratio_101_1_[] = {{10, 0}};
constexpr ScaleEntry scale_101_1_{"atomic", "", "", ratio_101_1_, 0, 0};
constexpr const ScaleEntry* scale_101_[] = {&scale_101_0_, &scale_101_1_};
constexpr DefinitionEntry def_101_{"GRT", 0, 1, scale_101_};
constexpr Ratio ratio_102_0_[] = {{10, 18}};
constexpr ScaleEntry scale_102_0_{"CAKE", "", "", ratio_102_0_, 0, 18};
constexpr Ratio ratio_102_1_[] = {{10, 0}};
constexpr ScaleEntry scale_102_1_{"atomic", "", "", ratio_102_1_, 0, 0};
constexpr const ScaleEntry* scale_102_[] = {&scale_102_0_, &scale_102_1_};
constexpr DefinitionEntry def_102_{"CAKE", 0, 1, scale_102_};
constexpr Ratio ratio_103_0_[] = {{10, 18}};
constexpr ScaleEntry scale_103_0_{"EOS", "", "", ratio_103_0_, 0, 18};
constexpr Ratio ratio_103_1_[] = {{10, 0}};
constexpr ScaleEntry scale_103_1_{"atomic", "", "", ratio_103_1_, 0, 0};
constexpr const ScaleEntry* scale_103_[] = {&scale_103_0_, &scale_103_1_};
constexpr DefinitionEntry def_103_{"EOS", 0, 1, scale_103_};
constexpr Ratio ratio_104_0_[] = {{10, 18}};
constexpr ScaleEntry scale_104_0_{"FLOW", "", "", ratio_104_0_, 0, 18};
constexpr Ratio ratio_104_1_[] = {{10, 0}};
constexpr ScaleEntry scale_104_1_{"atomic", "", "", ratio_104_1_, 0, 0};
constexpr const ScaleEntry* scale_104_[] = {&scale_104_0_, &scale_104_1_};
constexpr DefinitionEntry def_104_{"FLOW", 0, 1, scale_104_};
constexpr Ratio ratio_105_0_[] = {{10, 18}};
constexpr ScaleEntry scale_105_0_{"AAVE", "", "", ratio_105_0_, 0, 18};
constexpr Ratio ratio_105_1_[] = {{10, 0}};
constexpr ScaleEntry scale_105_1_{"atomic", "", "", ratio_105_1_, 0, 0};
constexpr const ScaleEntry* scale_105_[] = {&scale_105_0_, &scale_105_1_};
constexpr DefinitionEntry def_105_{"AAVE", 0, 1, scale_105_};
constexpr Ratio ratio_106_0_[] = {{10, 18}};
constexpr ScaleEntry scale_106_0_{"KLAY", "", "", ratio_106_0_, 0, 18};
constexpr Ratio ratio_106_1_[] = {{10, 0}};
constexpr ScaleEntry scale_106_1_{"atomic", "", "", ratio_106_1_, 0, 0};
constexpr const ScaleEntry* scale_106_[] = {&scale_106_0_, &scale_106_1_};
constexpr DefinitionEntry def_106_{"KLAY", 0, 1, scale_106_};
constexpr Ratio ratio_107_0_[] = {{10, 18}};
constexpr ScaleEntry scale_107_0_{"KSM", "", "", ratio_107_0_, 0, 18};
constexpr Ratio ratio_107_1_[] = {{10, 0}};
constexpr ScaleEntry scale_107_1_{"atomic", "", "", ratio_107_1_, 0, 0};
constexpr const ScaleEntry* scale_107_[] = {&scale_107_0_, &scale_107_1_};
constexpr DefinitionEntry def_107_{"KSM", 0, 1, scale_107_};
constexpr Ratio ratio_108_0_[] = {{10, 8}};
constexpr ScaleEntry scale_108_0_{"MXEC", "", "MXEC", ratio_108_0_, 0, 8};
constexpr Ratio ratio_108_1_[] = {{10, 5}};
constexpr ScaleEntry scale_108_1_{"kXEC", "", "kXEC", ratio_108_1_, 0, 5};
constexpr Ratio ratio_108_2_[] = {{10, 2}};
constexpr ScaleEntry scale_108_2_{"XEC", "", "XEC", ratio_108_2_, 0, 2};
constexpr Ratio ratio_108_3_[] = {{10, 0}};
constexpr ScaleEntry scale_108_3_{"satoshi", "", "sats", ratio_108_3_, 0, 0};
constexpr const ScaleEntry* scale_108_[] = {&scale_108_0_, &scale_108_1_, &scale_108_2_, &scale_108_3_};
constexpr DefinitionEntry def_108_{"XEC", 2, 3, scale_108_};
constexpr Ratio ratio_109_0_[] = {{10, 18}};
constexpr ScaleEntry scale_109_0_{"MIOTA", "", "", ratio_109_0_, 0, 18};
constexpr Ratio ratio_109_1_[] = {{10, 0}};
constexpr ScaleEntry scale_109_1_{"atomic", "", "", ratio_109_1_, 0, 0};
constexpr const ScaleEntry* scale_109_[] = {&scale_109_0_, &scale_109_1_};
constexpr DefinitionEntry def_109_{"MIOTA", 0, 1, scale_109_};
constexpr Ratio ratio_110_0_[] = {{10, 18}};
constexpr ScaleEntry scale_110_0_{"HNT", "", "", ratio_110_0_, 0, 18};
constexpr Ratio ratio_110_1_[] = {{10, 0}};
constexpr ScaleEntry scale_110_1_{"atomic", "", "", ratio_110_1_, 0, 0};
constexpr const ScaleEntry* scale_110_[] = {&scale_110_0_, &scale_110_1_};
constexpr DefinitionEntry def_110_{"HNT", 0, 1, scale_110_};
constexpr Ratio ratio_111_0_[] = {{10, 18}};
constexpr ScaleEntry scale_111_0_{"RUNE", "", "", ratio_111_0_, 0, 18};
constexpr Ratio ratio_111_1_[] = {{10, 0}};
constexpr ScaleEntry scale_111_1_{"atomic", "", "", ratio_111_1_, 0, 0};
constexpr const ScaleEntry* scale_111_[] = {&scale_111_0_, &scale_111_1_};
constexpr DefinitionEntry def_111_{"RUNE", 0, 1, scale_111_};
constexpr Ratio ratio_112_0_[] = {{10, 8}};
constexpr ScaleEntry scale_112_0_{"BSV", "", "BSV", ratio_112_0_, 0, 8};
constexpr Ratio ratio_112_1_[] = {{10, 5}};
constexpr ScaleEntry scale_112_1_{"mBSV", "", "mBSV", ratio_112_1_, 0, 5};
constexpr Ratio ratio_112_2_[] = {{10, 2}};
constexpr ScaleEntry scale_112_2_{"bits", "", "bits", ratio_112_2_, 0, 2};
constexpr Ratio ratio_112_3_[] = {{10, 2}};
constexpr ScaleEntry scale_112_3_{"μBSV", "", "μBSV", ratio_112_3_, 0, 2};
constexpr Ratio ratio_112_4_[] = {{10, 0}};
constexpr ScaleEntry scale_112_4_{"satoshi", "", "sats", ratio_112_4_, 0, 0};
constexpr const ScaleEntry* scale_112_[] = {&scale_112_0_, &scale_112_1_, &scale_112_2_, &scale_112_3_,
                                            &scale_112_4_};
constexpr DefinitionEntry def_112_{"BSV", 0, 4, scale_112_};
constexpr Ratio ratio_113_0_[] = {{10, 18}};
constexpr ScaleEntry scale_113_0_{"LEO", "", "", ratio_113_0_, 0, 18};
constexpr Ratio ratio_113_1_[] = {{10, 0}};
constexpr ScaleEntry scale_113_1_{"atomic", "", "", ratio_113_1_, 0, 0};
constexpr const ScaleEntry* scale_113_[] = {&scale_113_0_, &scale_113_1_};
constexpr DefinitionEntry def_113_{"LEO", 0, 1, scale_113_};
constexpr Ratio ratio_114_0_[] = {{10, 18}};
constexpr ScaleEntry scale_114_0_{"NEO", "", "", ratio_114_0_, 0, 18};
constexpr Ratio ratio_114_1_[] = {{10, 0}};
constexpr ScaleEntry scale_114_1_{"atomic", "", "", ratio_114_1_, 0, 0};
constexpr const ScaleEntry* scale_114_[] = {&scale_114_0_, &scale_114_1_};
constexpr DefinitionEntry def_114_{"NEO", 0, 1, scale_114_};
constexpr Ratio ratio_115_0_[] = {{10, 18}};
constexpr ScaleEntry scale_115_0_{"ONE", "", "", ratio_115_0_, 0, 18};
constexpr Ratio ratio_115_1_[] = {{10, 0}};
constexpr ScaleEntry scale_115_1_{"atomic", "", "", ratio_115_1_, 0, 0};
constexpr const ScaleEntry* scale_115_[] = {&scale_115_0_, &scale_115_1_};
constexpr DefinitionEntry def_115_{"ONE", 0, 1, scale_115_};
constexpr Ratio ratio_116_0_[] = {{10, 18}};
constexpr ScaleEntry scale_116_0_{"QNT", "", "QNT", ratio_116_0_, 0, 18};
constexpr Ratio ratio_116_1_[] = {{10, 0}};
constexpr ScaleEntry scale_116_1_{"atomic", "", "", ratio_116_1_, 0, 0};
constexpr const ScaleEntry* scale_116_[] = {&scale_116_0_, &scale_116_1_};
constexpr DefinitionEntry def_116_{"QNT", 0, 1, scale_116_};
constexpr Ratio ratio_117_0_[] = {{10, 18}};
constexpr ScaleEntry scale_117_0_{"UST", "", "", ratio_117_0_, 0, 18};
constexpr Ratio ratio_117_1_[] = {{10, 0}};
constexpr ScaleEntry scale_117_1_{"atomic", "", "", ratio_117_1_, 0, 0};
constexpr const ScaleEntry* scale_117_[] = {&scale_117_0_, &scale_117_1_};
constexpr DefinitionEntry def_117_{"UST", 0, 1, scale_117_};
constexpr Ratio ratio_118_0_[] = {{10, 18}};
constexpr ScaleEntry scale_118_0_{"MKR", "", "MKR", ratio_118_0_, 0, 18};
constexpr Ratio ratio_118_1_[] = {{10, 0}};
constexpr ScaleEntry scale_118_1_{"atomic", "", "", ratio_118_1_, 0, 0};
constexpr const ScaleEntry* scale_118_[] = {&scale_118_0_, &scale_118_1_};
constexpr DefinitionEntry def_118_{"MKR", 0, 1, scale_118_};
constexpr Ratio ratio_119_0_[] = {{10, 18}};
constexpr ScaleEntry scale_119_0_{"ENJ", "", "", ratio_119_0_, 0, 18};
constexpr Ratio ratio_119_1_[] = {{10, 0}};
constexpr ScaleEntry scale_119_1_{"atomic", "", "", ratio_119_1_, 0, 0};
constexpr const ScaleEntry* scale_119_[] = {&scale_119_0_, &scale_119_1_};
constexpr DefinitionEntry def_119_{"ENJ", 0, 1, scale_119_};
constexpr Ratio ratio_120_0_[] = {{10, 18}};
constexpr ScaleEntry scale_120_0_{"CHZ", "", "CHZ", ratio_120_0_, 0, 18};
constexpr Ratio ratio_120_1_[] = {{10, 0}};
constexpr ScaleEntry scale_120_1_{"atomic", "", "", ratio_120_1_, 0, 0};
constexpr const ScaleEntry* scale_120_[] = {&scale_120_0_, &scale_120_1_};
constexpr DefinitionEntry def_120_{"CHZ", 0, 1, scale_120_};
constexpr Ratio ratio_121_0_[] = {{10, 18}};
constexpr ScaleEntry scale_121_0_{"AR", "", "", ratio_121_0_, 0, 18};
constexpr Ratio ratio_121_1_[] = {{10, 0}};
constexpr ScaleEntry scale_121_1_{"atomic", "", "", ratio_121_1_, 0, 0};
constexpr const ScaleEntry* scale_121_[] = {&scale_121_0_, &scale_121_1_};
constexpr DefinitionEntry def_121_{"AR", 0, 1, scale_121_};
constexpr Ratio ratio_122_0_[] = {{10, 18}};
constexpr ScaleEntry scale_122_0_{"STX", "", "", ratio_122_0_, 0, 18};
constexpr Ratio ratio_122_1_[] = {{10, 0}};
constexpr ScaleEntry scale_122_1_{"atomic", "", "", ratio_122_1_, 0, 0};
constexpr const ScaleEntry* scale_122_[] = {&scale_122_0_, &scale_122_1_};
constexpr DefinitionEntry def_122_{"STX", 0, 1, scale_122_};
constexpr Ratio ratio_123_0_[] = {{10, 18}};
constexpr ScaleEntry scale_123_0_{"BTT", "", "", ratio_123_0_, 0, 18};
constexpr Ratio ratio_123_1_[] = {{10, 0}};
constexpr ScaleEntry scale_123_1_{"atomic", "", "", ratio_123_1_, 0, 0};
constexpr const ScaleEntry* scale_123_[] = {&scale_123_0_, &scale_123_1_};
constexpr DefinitionEntry def_123_{"BTT", 0, 1, scale_123_};
constexpr Ratio ratio_124_0_[] = {{10, 18}};
constexpr ScaleEntry scale_124_0_{"HOT", "", "", ratio_124_0_, 0, 18};
constexpr Ratio ratio_124_1_[] = {{10, 0}};
constexpr ScaleEntry scale_124_1_{"atomic", "", "", ratio_124_1_, 0, 0};
constexpr const ScaleEntry* scale_124_[] = {&scale_124_0_, &scale_124_1_};
constexpr DefinitionEntry def_124_{"HOT", 0, 1, scale_124_};
constexpr Ratio ratio_125_0_[] = {{10, 18}};
constexpr ScaleEntry scale_125_0_{"SAND", "", "SAND", ratio_125_0_, 0, 18};
constexpr Ratio ratio_125_1_[] = {{10, 0}};
constexpr ScaleEntry scale_125_1_{"atomic", "", "", ratio_125_1_, 0, 0};
constexpr const ScaleEntry* scale_125_[] = {&scale_125_0_, &scale_125_1_};
constexpr DefinitionEntry def_125_{"SAND", 0, 1, scale_125_};
constexpr Ratio ratio_126_0_[] = {{10, 18}};
constexpr ScaleEntry scale_126_0_{"OMG", "", "", ratio_126_0_, 0, 18};
constexpr Ratio ratio_126_1_[] = {{10, 0}};
constexpr ScaleEntry scale_126_1_{"atomic", "", "", ratio_126_1_, 0, 0};
constexpr const ScaleEntry* scale_126_[] = {&scale_126_0_, &scale_126_1_};
constexpr DefinitionEntry def_126_{"OMG", 0, 1, scale_126_};
constexpr Ratio ratio_127_0_[] = {{10, 18}};
constexpr ScaleEntry scale_127_0_{"CELO", "", "", ratio_127_0_, 0, 18};
constexpr Ratio ratio_127_1_[] = {{10, 0}};
constexpr ScaleEntry scale_127_1_{"atomic", "", "", ratio_127_1_, 0, 0};
constexpr const ScaleEntry* scale_127_[] = {&scale_127_0_, &scale_127_1_};
constexpr DefinitionEntry def_127_{"CELO", 0, 1, scale_127_};
constexpr Ratio ratio_128_0_[] = {{10, 8}};
constexpr ScaleEntry scale_128_0_{"ZEC", "", "", ratio_128_0_, 0, 8};
constexpr Ratio ratio_128_1_[] = {{10, 0}};
constexpr ScaleEntry scale_128_1_{"atomic", "", "", ratio_128_1_, 0, 0};
constexpr const ScaleEntry* scale_128_[] = {&scale_128_0_, &scale_128_1_};
constexpr DefinitionEntry def_128_{"ZEC", 0, 1, scale_128_};
constexpr Ratio ratio_129_0_[] = {{10, 18}};
constexpr ScaleEntry scale_129_0_{"COMP", "", "", ratio_129_0_, 0, 18};
constexpr Ratio ratio_129_1_[] = {{10, 0}};
constexpr ScaleEntry scale_129_1_{"atomic", "", "", ratio_129_1_, 0, 0};
constexpr const ScaleEntry* scale_129_[] = {&scale_129_0_, &scale_129_1_};
constexpr DefinitionEntry def_129_{"COMP", 0, 1, scale_129_};
constexpr Ratio ratio_130_0_[] = {{10, 18}};
constexpr ScaleEntry scale_130_0_{"TFUEL", "", "", ratio_130_0_, 0, 18};
constexpr Ratio ratio_130_1_[] = {{10, 0}};
constexpr ScaleEntry scale_130_1_{"atomic", "", "", ratio_130_1_, 0, 0};
constexpr const ScaleEntry* scale_130_[] = {&scale_130_0_, &scale_130_1_};
constexpr DefinitionEntry def_130_{"TFUEL", 0, 1, scale_130_};
constexpr Ratio ratio_131_0_[] = {{10, 18}};
constexpr ScaleEntry scale_131_0_{"KDA", "", "", ratio_131_0_, 0, 18};
constexpr Ratio ratio_131_1_[] = {{10, 0}};
constexpr ScaleEntry scale_131_1_{"atomic", "", "", ratio_131_1_, 0, 0};
constexpr const ScaleEntry* scale_131_[] = {&scale_131_0_, &scale_131_1_};
constexpr DefinitionEntry def_131_{"KDA", 0, 1, scale_131_};
constexpr Ratio ratio_132_0_[] = {{10, 18}};
constexpr ScaleEntry scale_132_0_{"LRC", "", "", ratio_132_0_, 0, 18};
constexpr Ratio ratio_132_1_[] = {{10, 0}};
constexpr ScaleEntry scale_132_1_{"atomic", "", "", ratio_132_1_, 0, 0};
constexpr const ScaleEntry* scale_132_[] = {&scale_132_0_, &scale_132_1_};
constexpr DefinitionEntry def_132_{"LRC", 0, 1, scale_132_};
constexpr Ratio ratio_133_0_[] = {{10, 18}};
constexpr ScaleEntry scale_133_0_{"QTUM", "", "", ratio_133_0_, 0, 18};
constexpr Ratio ratio_133_1_[] = {{10, 0}};
constexpr ScaleEntry scale_133_1_{"atomic", "", "", ratio_133_1_, 0, 0};
constexpr const ScaleEntry* scale_133_[] = {&scale_133_0_, &scale_133_1_};
constexpr DefinitionEntry def_133_{"QTUM", 0, 1, scale_133_};
constexpr Ratio ratio_134_0_[] = {{10, 18}};
constexpr ScaleEntry scale_134_0_{"CRV", "", "", ratio_134_0_, 0, 18};
constexpr Ratio ratio_134_1_[] = {{10, 0}};
constexpr ScaleEntry scale_134_1_{"atomic", "", "", ratio_134_1_, 0, 0};
constexpr const ScaleEntry* scale_134_[] = {&scale_134_0_, &scale_134_1_};
constexpr DefinitionEntry def_134_{"CRV", 0, 1, scale_134_};
constexpr Ratio ratio_135_0_[] = {{10, 18}};
constexpr ScaleEntry scale_135_0_{"HT", "", "", ratio_135_0_, 0, 18};
constexpr Ratio ratio_135_1_[] = {{10, 0}};
constexpr ScaleEntry scale_135_1_{"atomic", "", "", ratio_135_1_, 0, 0};
constexpr const ScaleEntry* scale_135_[] = {&scale_135_0_, &scale_135_1_};
constexpr DefinitionEntry def_135_{"HT", 0, 1, scale_135_};
constexpr Ratio ratio_136_0_[] = {{10, 18}};
constexpr ScaleEntry scale_136_0_{"NEXO", "", "", ratio_136_0_, 0, 18};
constexpr Ratio ratio_136_1_[] = {{10, 0}};
constexpr ScaleEntry scale_136_1_{"atomic", "", "", ratio_136_1_, 0, 0};
constexpr const ScaleEntry* scale_136_[] = {&scale_136_0_, &scale_136_1_};
constexpr DefinitionEntry def_136_{"NEXO", 0, 1, scale_136_};
constexpr Ratio ratio_137_0_[] = {{10, 18}};
constexpr ScaleEntry scale_137_0_{"SUSHI", "", "", ratio_137_0_, 0, 18};
constexpr Ratio ratio_137_1_[] = {{10, 0}};
constexpr ScaleEntry scale_137_1_{"atomic", "", "", ratio_137_1_, 0, 0};
constexpr const ScaleEntry* scale_137_[] = {&scale_137_0_, &scale_137_1_};
constexpr DefinitionEntry def_137_{"SUSHI", 0, 1, scale_137_};
constexpr Ratio ratio_138_0_[] = {{10, 6}};
constexpr ScaleEntry scale_138_0_{"KCS", "", "", ratio_138_0_, 0, 6};
constexpr Ratio ratio_138_1_[] = {{10, 0}};
constexpr ScaleEntry scale_138_1_{"atomic", "", "", ratio_138_1_, 0, 0};
constexpr const ScaleEntry* scale_138_[] = {&scale_138_0_, &scale_138_1_};
constexpr DefinitionEntry def_138_{"KCS", 0, 1, scale_138_};
constexpr Ratio ratio_139_0_[] = {{10, 18}};
constexpr ScaleEntry scale_139_0_{"BAT", "", "", ratio_139_0_, 0, 18};
constexpr Ratio ratio_139_1_[] = {{10, 0}};
constexpr ScaleEntry scale_139_1_{"atomic", "", "", ratio_139_1_, 0, 0};
constexpr const ScaleEntry* scale_139_[] = {&scale_139_0_, &scale_139_1_};
constexpr DefinitionEntry def_139_{"BAT", 0, 1, scale_139_};
constexpr Ratio ratio_140_0_[] = {{10, 18}};
constexpr ScaleEntry scale_140_0_{"OKB", "", "OKB", ratio_140_0_, 0, 18};
constexpr Ratio ratio_140_1_[] = {{10, 0}};
constexpr ScaleEntry scale_140_1_{"atomic", "", "", ratio_140_1_, 0, 0};
constexpr const ScaleEntry* scale_140_[] = {&scale_140_0_, &scale_140_1_};
constexpr DefinitionEntry def_140_{"OKB", 0, 1, scale_140_};
constexpr Ratio ratio_141_0_[] = {{10, 18}};
constexpr ScaleEntry scale_141_0_{"DCR", "", "", ratio_141_0_, 0, 18};
constexpr Ratio ratio_141_1_[] = {{10, 0}};
constexpr ScaleEntry scale_141_1_{"atomic", "", "", ratio_141_1_, 0, 0};
constexpr const ScaleEntry* scale_141_[] = {&scale_141_0_, &scale_141_1_};
constexpr DefinitionEntry def_141_{"DCR", 0, 1, scale_141_};
constexpr Ratio ratio_142_0_[] = {{10, 18}};
constexpr ScaleEntry scale_142_0_{"ICX", "", "", ratio_142_0_, 0, 18};
constexpr Ratio ratio_142_1_[] = {{10, 0}};
constexpr ScaleEntry scale_142_1_{"atomic", "", "", ratio_142_1_, 0, 0};
constexpr const ScaleEntry* scale_142_[] = {&scale_142_0_, &scale_142_1_};
constexpr DefinitionEntry def_142_{"ICX", 0, 1, scale_142_};
constexpr Ratio ratio_143_0_[] = {{10, 18}};
constexpr ScaleEntry scale_143_0_{"RVN", "", "", ratio_143_0_, 0, 18};
constexpr Ratio ratio_143_1_[] = {{10, 0}};
constexpr ScaleEntry scale_143_1_{"atomic", "", "", ratio_143_1_, 0, 0};
constexpr const ScaleEntry* scale_143_[] = {&scale_143_0_, &scale_143_1_};
constexpr DefinitionEntry def_143_{"RVN", 0, 1, scale_143_};
constexpr Ratio ratio_144_0_[] = {{10, 18}};
constexpr ScaleEntry scale_144_0_{"SCRT", "", "", ratio_144_0_, 0, 18};
constexpr Ratio ratio_144_1_[] = {{10, 0}};
constexpr ScaleEntry scale_144_1_{"atomic", "", "", ratio_144_1_, 0, 0};
constexpr const ScaleEntry* scale_144_[] = {&scale_144_0_, &scale_144_1_};
constexpr DefinitionEntry def_144_{"SCRT", 0, 1, scale_144_};
constexpr Ratio ratio_145_0_[] = {{10, 6}};
constexpr ScaleEntry scale_145_0_{"REV", "", "", ratio_145_0_, 0, 6};
constexpr Ratio ratio_145_1_[] = {{10, 0}};
constexpr ScaleEntry scale_145_1_{"atomic", "", "", ratio_145_1_, 0, 0};
constexpr const ScaleEntry* scale_145_[] = {&scale_145_0_, &scale_145_1_};
constexpr DefinitionEntry def_145_{"REV", 0, 1, scale_145_};
constexpr Ratio ratio_146_0_[] = {{10, 18}};
constexpr ScaleEntry scale_146_0_{"AUDIO", "", "", ratio_146_0_, 0, 18};
constexpr Ratio ratio_146_1_[] = {{10, 0}};
constexpr ScaleEntry scale_146_1_{"atomic", "", "", ratio_146_1_, 0, 0};
constexpr const ScaleEntry* scale_146_[] = {&scale_146_0_, &scale_146_1_};
constexpr DefinitionEntry def_146_{"AUDIO", 0, 1, scale_146_};
constexpr Ratio ratio_147_0_[] = {{10, 18}};
constexpr ScaleEntry scale_147_0_{"ZIL", "", "", ratio_147_0_, 0, 18};
constexpr Ratio ratio_147_1_[] = {{10, 0}};
constexpr ScaleEntry scale_147_1_{"atomic", "", "", ratio_147_1_, 0, 0};
constexpr const ScaleEntry* scale_147_[] = {&scale_147_0_, &scale_147_1_};
constexpr DefinitionEntry def_147_{"ZIL", 0, 1, scale_147_};
constexpr Ratio ratio_148_0_[] = {{10, 18}};
constexpr ScaleEntry scale_148_0_{"TUSD", "", "TUSD", ratio_148_0_, 0, 18};
constexpr Ratio ratio_148_1_[] = {{10, 0}};
constexpr ScaleEntry scale_148_1_{"atomic", "", "", ratio_148_1_, 0, 0};
constexpr const ScaleEntry* scale_148_[] = {&scale_148_0_, &scale_148_1_};
constexpr DefinitionEntry def_148_{"TUSD", 0, 1, scale_148_};
constexpr Ratio ratio_149_0_[] = {{10, 18}};
constexpr ScaleEntry scale_149_0_{"YFI", "", "", ratio_149_0_, 0, 18};
constexpr Ratio ratio_149_1_[] = {{10, 0}};
constexpr ScaleEntry scale_149_1_{"atomic", "", "", ratio_149_1_, 0, 0};
constexpr const ScaleEntry* scale_149_[] = {&scale_149_0_, &scale_149_1_};
constexpr DefinitionEntry def_149_{"YFI", 0, 1, scale_149_};
constexpr Ratio ratio_150_0_[] = {{10, 18}};
constexpr ScaleEntry scale_150_0_{"MINA", "", "", ratio_150_0_, 0, 18};
constexpr Ratio ratio_150_1_[] = {{10, 0}};
constexpr ScaleEntry scale_150_1_{"atomic", "", "", ratio_150_1_, 0, 0};
constexpr const ScaleEntry* scale_150_[] = {&scale_150_0_, &scale_150_1_};
constexpr DefinitionEntry def_150_{"MINA", 0, 1, scale_150_};
constexpr Ratio ratio_151_0_[] = {{10, 18}};
constexpr ScaleEntry scale_151_0_{"PERP", "", "", ratio_151_0_, 0, 18};
constexpr Ratio ratio_151_1_[] = {{10, 0}};
constexpr ScaleEntry scale_151_1_{"atomic", "", "", ratio_151_1_, 0, 0};
constexpr const ScaleEntry* scale_151_[] = {&scale_151_0_, &scale_151_1_};
constexpr DefinitionEntry def_151_{"PERP", 0, 1, scale_151_};
constexpr Ratio ratio_152_0_[] = {{10, 18}};
constexpr ScaleEntry scale_152_0_{"XDC", "", "", ratio_152_0_, 0, 18};
constexpr Ratio ratio_152_1_[] = {{10, 0}};
constexpr ScaleEntry scale_152_1_{"atomic", "", "", ratio_152_1_, 0, 0};
constexpr const ScaleEntry* scale_152_[] = {&scale_152_0_, &scale_152_1_};
constexpr DefinitionEntry def_152_{"XDC", 0, 1, scale_152_};
constexpr Ratio ratio_153_0_[] = {{10, 2}};
constexpr ScaleEntry scale_153_0_{"TEL", "", "", ratio_153_0_, 0, 2};
constexpr Ratio ratio_153_1_[] = {{10, 0}};
constexpr ScaleEntry scale_153_1_{"atomic", "", "", ratio_153_1_, 0, 0};
constexpr const ScaleEntry* scale_153_[] = {&scale_153_0_, &scale_153_1_};
constexpr DefinitionEntry def_153_{"TEL", 0, 1, scale_153_};
constexpr Ratio ratio_154_0_[] = {{10, 18}};
constexpr ScaleEntry scale_154_0_{"SNX", "", "SNX", ratio_154_0_, 0, 18};
constexpr Ratio ratio_154_1_[] = {{10, 0}};
constexpr ScaleEntry scale_154_1_{"atomic", "", "", ratio_154_1_, 0, 0};
constexpr const ScaleEntry* scale_154_[] = {&scale_154_0_, &scale_154_1_};
constexpr DefinitionEntry def_154_{"SNX", 0, 1, scale_154_};
constexpr Ratio ratio_155_0_[] = {{10, 8}};
constexpr ScaleEntry scale_155_0_{"BTG", "", "", ratio_155_0_, 0, 8};
constexpr Ratio ratio_155_1_[] = {{10, 0}};
constexpr ScaleEntry scale_155_1_{"atomic", "", "", ratio_155_1_, 0, 0};
constexpr const ScaleEntry* scale_155_[] = {&scale_155_0_, &scale_155_1_};
constexpr DefinitionEntry def_155_{"BTG", 0, 1, scale_155_};
constexpr Ratio ratio_299_0_[] = {{10, 8}};
constexpr ScaleEntry scale_299_0_{"BSV", "", "tBSV", ratio_299_0_, 0, 8};
constexpr Ratio ratio_299_1_[] = {{10, 5}};
constexpr ScaleEntry scale_299_1_{"mBSV", "", "mBSV", ratio_299_1_, 0, 5};
constexpr Ratio ratio_299_2_[] = {{10, 2}};
constexpr ScaleEntry scale_299_2_{"bits", "", "bits", ratio_299_2_, 0, 2};
constexpr Ratio ratio_299_3_[] = {{10, 2}};
constexpr ScaleEntry scale_299_3_{"μBSV", "", "μBSV", ratio_299_3_, 0, 2};
constexpr Ratio ratio_299_4_[] = {{10, 0}};
constexpr ScaleEntry scale_299_4_{"satoshi", "", "sats", ratio_299_4_, 0, 0};
constexpr const ScaleEntry* scale_299_[] = {&scale_299_0_, &scale_299_1_, &scale_299_2_, &scale_299_3_,
                                            &scale_299_4_};
constexpr DefinitionEntry def_299_{"tnBSV", 0, 4, scale_299_};
constexpr Ratio ratio_300_0_[] = {{10, 8}};
constexpr ScaleEntry scale_300_0_{"MtXEC", "", "MtXEC", ratio_300_0_, 0, 8};
constexpr Ratio ratio_300_1_[] = {{10, 5}};
constexpr ScaleEntry scale_300_1_{"ktXEC", "", "ktXEC", ratio_300_1_, 0, 5};
constexpr Ratio ratio_300_2_[] = {{10, 2}};
constexpr ScaleEntry scale_300_2_{"tXEC", "", "tXEC", ratio_300_2_, 0, 2};
constexpr Ratio ratio_300_3_[] = {{10, 0}};
constexpr ScaleEntry scale_300_3_{"satoshi", "", "sats", ratio_300_3_, 0, 0};
constexpr const ScaleEntry* scale_300_[] = {&scale_300_0_, &scale_300_1_, &scale_300_2_, &scale_300_3_};
constexpr DefinitionEntry def_300_{"tnXEC", 2, 3, scale_300_};
constexpr Ratio ratio_301_0_[] = {{10, 9}};
constexpr ScaleEntry scale_301_0_{"CSPR", "", "CSPR", ratio_301_0_, 0, 9};
constexpr Ratio ratio_301_1_[] = {{10, 0}};
constexpr ScaleEntry scale_301_1_{"mote", "", "mote", ratio_301_1_, 0, 0};
constexpr const ScaleEntry* scale_301_[] = {&scale_301_0_, &scale_301_1_};
constexpr DefinitionEntry def_301_{"CSPR", 0, 1, scale_301_};
constexpr Ratio ratio_302_0_[] = {{10, 9}};
constexpr ScaleEntry scale_302_0_{"tCSPR", "", "tCSPR", ratio_302_0_, 0, 9};
constexpr Ratio ratio_302_1_[] = {{10, 0}};
constexpr ScaleEntry scale_302_1_{"mote", "", "mote", ratio_302_1_, 0, 0};
constexpr const ScaleEntry* scale_302_[] = {&scale_302_0_, &scale_302_1_};
constexpr DefinitionEntry def_302_{"tCSPR", 0, 1, scale_302_};
constexpr Ratio ratio_303_0_[] = {{10, 8}};
constexpr ScaleEntry scale_303_0_{"BCH", "", "tBCH", ratio_303_0_, 0, 8};
constexpr Ratio ratio_303_1_[] = {{10, 5}};
constexpr ScaleEntry scale_303_1_{"mBCH", "", "mBCH", ratio_303_1_, 0, 5};
constexpr Ratio ratio_303_2_[] = {{10, 2}};
constexpr ScaleEntry scale_303_2_{"bits", "", "bits", ratio_303_2_, 0, 2};
constexpr Ratio ratio_303_3_[] = {{10, 2}};
constexpr ScaleEntry scale_303_3_{"μBCH", "", "μBCH", ratio_303_3_, 0, 2};
constexpr Ratio ratio_303_4_[] = {{10, 0}};
constexpr ScaleEntry scale_303_4_{"satoshi", "", "sats", ratio_303_4_, 0, 0};
constexpr const ScaleEntry* scale_303_[] = {&scale_303_0_, &scale_303_1_, &scale_303_2_, &scale_303_3_,
                                            &scale_303_4_};
constexpr DefinitionEntry def_303_{"tn4BCH", 0, 4, scale_303_};
constexpr Ratio ratio_304_0_[] = {{10, 27}};
constexpr ScaleEntry scale_304_0_{"Gether", "", "Gether", ratio_304_0_, 0, 18};
constexpr Ratio ratio_304_1_[] = {{10, 24}};
constexpr ScaleEntry scale_304_1_{"Mether", "", "Mether", ratio_304_1_, 0, 15};
constexpr Ratio ratio_304_2_[] = {{10, 21}};
constexpr ScaleEntry scale_304_2_{"Kether", "", "Kether", ratio_304_2_, 0, 12};
constexpr Ratio ratio_304_3_[] = {{10, 18}};
constexpr ScaleEntry scale_304_3_{"ETH", "", "ETH", ratio_304_3_, 0, 9};
constexpr Ratio ratio_304_4_[] = {{10, 15}};
constexpr ScaleEntry scale_304_4_{"Finney", "", "Finney", ratio_304_4_, 0, 6};
constexpr Ratio ratio_304_5_[] = {{10, 12}};
constexpr ScaleEntry scale_304_5_{"Szabo", "", "Szabo", ratio_304_5_, 0, 3};
constexpr Ratio ratio_304_6_[] = {{10, 9}};
constexpr ScaleEntry scale_304_6_{"Gwei", "", "Gwei", ratio_304_6_, 0, 0};
constexpr Ratio ratio_304_7_[] = {{10, 6}};
constexpr ScaleEntry scale_304_7_{"Mwei", "", "Mwei", ratio_304_7_, 0, 0};
constexpr Ratio ratio_304_8_[] = {{10, 3}};
constexpr ScaleEntry scale_304_8_{"Kwei", "", "Kwei", ratio_304_8_, 0, 0};
constexpr Ratio ratio_304_9_[] = {{10, 0}};
constexpr ScaleEntry scale_304_9_{"wei", "", "wei", ratio_304_9_, 0, 0};
constexpr const ScaleEntry* scale_304_[] = {&scale_304_0_, &scale_304_1_, &scale_304_2_, &scale_304_3_,
                                            &scale_304_4_, &scale_304_5_, &scale_304_6_, &scale_304_7_,
                                            &scale_304_8_, &scale_304_9_};
constexpr DefinitionEntry def_304_{"ETHgoerli", 3, 9, scale_304_};
constexpr Ratio ratio_305_0_[] = {{10, 27}};
constexpr ScaleEntry scale_305_0_{"Gether", "", "Gether", ratio_305_0_, 0, 18};
constexpr Ratio ratio_305_1_[] = {{10, 24}};
constexpr ScaleEntry scale_305_1_{"Mether", "", "Mether", ratio_305_1_, 0, 15};
constexpr Ratio ratio_305_2_[] = {{10, 21}};
constexpr ScaleEntry scale_305_2_{"Kether", "", "Kether", ratio_305_2_, 0, 12};
constexpr Ratio ratio_305_3_[] = {{10, 18}};
constexpr ScaleEntry scale_305_3_{"ETH", "", "ETH", ratio_305_3_, 0, 9};
constexpr Ratio ratio_305_4_[] = {{10, 15}};
constexpr ScaleEntry scale_305_4_{"Finney", "", "Finney", ratio_305_4_, 0, 6};
constexpr Ratio ratio_305_5_[] = {{10, 12}};
constexpr ScaleEntry scale_305_5_{"Szabo", "", "Szabo", ratio_305_5_, 0, 3};
constexpr Ratio ratio_305_6_[] = {{10, 9}};
constexpr ScaleEntry scale_305_6_{"Gwei", "", "Gwei", ratio_305_6_, 0, 0};
constexpr Ratio ratio_305_7_[] = {{10, 6}};
constexpr ScaleEntry scale_305_7_{"Mwei", "", "Mwei", ratio_305_7_, 0, 0};
constexpr Ratio ratio_305_8_[] = {{10, 3}};
constexpr ScaleEntry scale_305_8_{"Kwei", "", "Kwei", ratio_305_8_, 0, 0};
constexpr Ratio ratio_305_9_[] = {{10, 0}};
constexpr ScaleEntry scale_305_9_{"wei", "", "wei", ratio_305_9_, 0, 0};
constexpr const ScaleEntry* scale_305_[] = {&scale_305_0_, &scale_305_1_, &scale_305_2_, &scale_305_3_,
                                            &scale_305_4_, &scale_305_5_, &scale_305_6_, &scale_305_7_,
                                            &scale_305_8_, &scale_305_9_};
constexpr DefinitionEntry def_305_{"ETHsepolia", 3, 9, scale_305_};
constexpr Ratio ratio_306_0_[] = {{10, 27}};
constexpr ScaleEntry scale_306_0_{"Gether", "", "Gether", ratio_306_0_, 0, 18};
constexpr Ratio ratio_306_1_[] = {{10, 24}};
constexpr ScaleEntry scale_306_1_{"Mether", "", "Mether", ratio_306_1_, 0, 15};
constexpr Ratio ratio_306_2_[] = {{10, 21}};
constexpr ScaleEntry scale_306_2_{"Kether", "", "Kether", ratio_306_2_, 0, 12};
constexpr Ratio ratio_306_3_[] = {{10, 18}};
constexpr ScaleEntry scale_306_3_{"ETH", "", "ETH", ratio_306_3_, 0, 9};
constexpr Ratio ratio_306_4_[] = {{10, 15}};
constexpr ScaleEntry scale_306_4_{"Finney", "", "Finney", ratio_306_4_, 0, 6};
constexpr Ratio ratio_306_5_[] = {{10, 12}};
constexpr ScaleEntry scale_306_5_{"Szabo", "", "Szabo", ratio_306_5_, 0, 3};
constexpr Ratio ratio_306_6_[] = {{10, 9}};
constexpr ScaleEntry scale_306_6_{"Gwei", "", "Gwei", ratio_306_6_, 0, 0};
constexpr Ratio ratio_306_7_[] = {{10, 6}};
constexpr ScaleEntry scale_306_7_{"Mwei", "", "Mwei", ratio_306_7_, 0, 0};
constexpr Ratio ratio_306_8_[] = {{10, 3}};
constexpr ScaleEntry scale_306_8_{"Kwei", "", "Kwei", ratio_306_8_, 0, 0};
constexpr Ratio ratio_306_9_[] = {{10, 0}};
constexpr ScaleEntry scale_306_9_{"wei", "", "wei", ratio_306_9_, 0, 0};
constexpr const ScaleEntry* scale_306_[] = {&scale_306_0_, &scale_306_1_, &scale_306_2_, &scale_306_3_,
                                            &scale_306_4_, &scale_306_5_, &scale_306_6_, &scale_306_7_,
                                            &scale_306_8_, &scale_306_9_};
constexpr DefinitionEntry def_306_{"ETHholesovice", 3, 9, scale_306_};
constexpr Ratio ratio_307_0_[] = {{10, 8}};
constexpr ScaleEntry scale_307_0_{"BSC", "", "BSC", ratio_307_0_, 0, 8};
constexpr Ratio ratio_307_1_[] = {{10, 0}};
constexpr ScaleEntry scale_307_1_{"jager", "", "jager", ratio_307_1_, 0, 0};
constexpr const ScaleEntry* scale_307_[] = {&scale_307_0_, &scale_307_1_};
constexpr DefinitionEntry def_307_{"BSC", 0, 1, scale_307_};
constexpr Ratio ratio_308_0_[] = {{10, 0}};
constexpr ScaleEntry scale_308_0_{"CHI2", "", "", ratio_308_0_, 0, 0};
constexpr const ScaleEntry* scale_308_[] = {&scale_308_0_};
constexpr DefinitionEntry def_308_{"CHI2", 0, 0, scale_308_};
constexpr Ratio ratio_309_0_[] = {{10, 18}};
constexpr ScaleEntry scale_309_0_{"LON2", "", "", ratio_309_0_, 0, 18};
constexpr Ratio ratio_309_1_[] = {{10, 0}};
constexpr ScaleEntry scale_309_1_{"atomic", "", "", ratio_309_1_, 0, 0};
constexpr const ScaleEntry* scale_309_[] = {&scale_309_0_, &scale_309_1_};
constexpr DefinitionEntry def_309_{"LON2", 0, 1, scale_309_};
constexpr Ratio ratio_310_0_[] = {{10, 2}};
constexpr ScaleEntry scale_310_0_{"GST2", "", "", ratio_310_0_, 0, 2};
constexpr Ratio ratio_310_1_[] = {{10, 0}};
constexpr ScaleEntry scale_310_1_{"atomic", "", "", ratio_310_1_, 0, 0};
constexpr const ScaleEntry* scale_310_[] = {&scale_310_0_, &scale_310_1_};
constexpr DefinitionEntry def_310_{"GST2", 0, 1, scale_310_};
constexpr Ratio ratio_311_0_[] = {{10, 18}};
constexpr ScaleEntry scale_311_0_{"TGBP2", "", "", ratio_311_0_, 0, 18};
constexpr Ratio ratio_311_1_[] = {{10, 0}};
constexpr ScaleEntry scale_311_1_{"atomic", "", "", ratio_311_1_, 0, 0};
constexpr const ScaleEntry* scale_311_[] = {&scale_311_0_, &scale_311_1_};
constexpr DefinitionEntry def_311_{"TGBP2", 0, 1, scale_311_};
constexpr Ratio ratio_312_0_[] = {{10, 18}};
constexpr ScaleEntry scale_312_0_{"TCAD2", "", "", ratio_312_0_, 0, 18};
constexpr Ratio ratio_312_1_[] = {{10, 0}};
constexpr ScaleEntry scale_312_1_{"atomic", "", "", ratio_312_1_, 0, 0};
constexpr const ScaleEntry* scale_312_[] = {&scale_312_0_, &scale_312_1_};
constexpr DefinitionEntry def_312_{"TCAD2", 0, 1, scale_312_};
constexpr Ratio ratio_313_0_[] = {{10, 18}};
constexpr ScaleEntry scale_313_0_{"TAUD2", "", "", ratio_313_0_, 0, 18};
constexpr Ratio ratio_313_1_[] = {{10, 0}};
constexpr ScaleEntry scale_313_1_{"atomic", "", "", ratio_313_1_, 0, 0};
constexpr const ScaleEntry* scale_313_[] = {&scale_313_0_, &scale_313_1_};
constexpr DefinitionEntry def_313_{"TAUD2", 0, 1, scale_313_};
constexpr Ratio ratio_314_0_[] = {{10, 18}};
constexpr ScaleEntry scale_314_0_{"THKD2", "", "", ratio_314_0_, 0, 18};
constexpr Ratio ratio_314_1_[] = {{10, 0}};
constexpr ScaleEntry scale_314_1_{"atomic", "", "", ratio_314_1_, 0, 0};
constexpr const ScaleEntry* scale_314_[] = {&scale_314_0_, &scale_314_1_};
constexpr DefinitionEntry def_314_{"THKD2", 0, 1, scale_314_};
constexpr Ratio ratio_315_0_[] = {{10, 18}};
constexpr ScaleEntry scale_315_0_{"ALBT2", "", "", ratio_315_0_, 0, 18};
constexpr Ratio ratio_315_1_[] = {{10, 0}};
constexpr ScaleEntry scale_315_1_{"atomic", "", "", ratio_315_1_, 0, 0};
constexpr const ScaleEntry* scale_315_[] = {&scale_315_0_, &scale_315_1_};
constexpr DefinitionEntry def_315_{"ALBT2", 0, 1, scale_315_};
constexpr Ratio ratio_316_0_[] = {{10, 18}};
constexpr ScaleEntry scale_316_0_{"SKL2", "", "", ratio_316_0_, 0, 18};
constexpr Ratio ratio_316_1_[] = {{10, 0}};
constexpr ScaleEntry scale_316_1_{"atomic", "", "", ratio_316_1_, 0, 0};
constexpr const ScaleEntry* scale_316_[] = {&scale_316_0_, &scale_316_1_};
constexpr DefinitionEntry def_316_{"SKL2", 0, 1, scale_316_};
constexpr Ratio ratio_317_0_[] = {{10, 18}};
constexpr ScaleEntry scale_317_0_{"TACO2", "", "", ratio_317_0_, 0, 18};
constexpr Ratio ratio_317_1_[] = {{10, 0}};
constexpr ScaleEntry scale_317_1_{"atomic", "", "", ratio_317_1_, 0, 0};
constexpr const ScaleEntry* scale_317_[] = {&scale_317_0_, &scale_317_1_};
constexpr DefinitionEntry def_317_{"TACO2", 0, 1, scale_317_};
constexpr Ratio ratio_318_0_[] = {{10, 18}};
constexpr ScaleEntry scale_318_0_{"VNXLU2", "", "", ratio_318_0_, 0, 18};
constexpr Ratio ratio_318_1_[] = {{10, 0}};
constexpr ScaleEntry scale_318_1_{"atomic", "", "", ratio_318_1_, 0, 0};
constexpr const ScaleEntry* scale_318_[] = {&scale_318_0_, &scale_318_1_};
constexpr DefinitionEntry def_318_{"VNXLU2", 0, 1, scale_318_};
constexpr Ratio ratio_319_0_[] = {{10, 18}};
constexpr ScaleEntry scale_319_0_{"FSP2", "", "", ratio_319_0_, 0, 18};
constexpr Ratio ratio_319_1_[] = {{10, 0}};
constexpr ScaleEntry scale_319_1_{"atomic", "", "", ratio_319_1_, 0, 0};
constexpr const ScaleEntry* scale_319_[] = {&scale_319_0_, &scale_319_1_};
constexpr DefinitionEntry def_319_{"FSP2", 0, 1, scale_319_};
constexpr Ratio ratio_320_0_[] = {{10, 18}};
constexpr ScaleEntry scale_320_0_{"TRUMP2", "", "", ratio_320_0_, 0, 18};
constexpr Ratio ratio_320_1_[] = {{10, 0}};
constexpr ScaleEntry scale_320_1_{"atomic", "", "", ratio_320_1_, 0, 0};
constexpr const ScaleEntry* scale_320_[] = {&scale_320_0_, &scale_320_1_};
constexpr DefinitionEntry def_320_{"TRUMP2", 0, 1, scale_320_};
constexpr Ratio ratio_321_0_[] = {{10, 18}};
constexpr ScaleEntry scale_321_0_{"BNZ2", "", "", ratio_321_0_, 0, 18};
constexpr Ratio ratio_321_1_[] = {{10, 0}};
constexpr ScaleEntry scale_321_1_{"atomic", "", "", ratio_321_1_, 0, 0};
constexpr const ScaleEntry* scale_321_[] = {&scale_321_0_, &scale_321_1_};
constexpr DefinitionEntry def_321_{"BNZ2", 0, 1, scale_321_};
constexpr Ratio ratio_322_0_[] = {{10, 18}};
constexpr ScaleEntry scale_322_0_{"RSPT2", "", "", ratio_322_0_, 0, 18};
constexpr Ratio ratio_322_1_[] = {{10, 0}};
constexpr ScaleEntry scale_322_1_{"atomic", "", "", ratio_322_1_, 0, 0};
constexpr const ScaleEntry* scale_322_[] = {&scale_322_0_, &scale_322_1_};
constexpr DefinitionEntry def_322_{"RSPT2", 0, 1, scale_322_};
constexpr Ratio ratio_323_0_[] = {{10, 8}};
constexpr ScaleEntry scale_323_0_{"INX2", "", "", ratio_323_0_, 0, 8};
constexpr Ratio ratio_323_1_[] = {{10, 0}};
constexpr ScaleEntry scale_323_1_{"atomic", "", "", ratio_323_1_, 0, 0};
constexpr const ScaleEntry* scale_323_[] = {&scale_323_0_, &scale_323_1_};
constexpr DefinitionEntry def_323_{"INX2", 0, 1, scale_323_};
constexpr Ratio ratio_324_0_[] = {{10, 18}};
constexpr ScaleEntry scale_324_0_{"CVL2", "", "", ratio_324_0_, 0, 18};
constexpr Ratio ratio_324_1_[] = {{10, 0}};
constexpr ScaleEntry scale_324_1_{"atomic", "", "", ratio_324_1_, 0, 0};
constexpr const ScaleEntry* scale_324_[] = {&scale_324_0_, &scale_324_1_};
constexpr DefinitionEntry def_324_{"CVL2", 0, 1, scale_324_};
constexpr Ratio ratio_325_0_[] = {{10, 18}};
constexpr ScaleEntry scale_325_0_{"BFT2", "", "", ratio_325_0_, 0, 18};
constexpr Ratio ratio_325_1_[] = {{10, 0}};
constexpr ScaleEntry scale_325_1_{"atomic", "", "", ratio_325_1_, 0, 0};
constexpr const ScaleEntry* scale_325_[] = {&scale_325_0_, &scale_325_1_};
constexpr DefinitionEntry def_325_{"BFT2", 0, 1, scale_325_};
constexpr Ratio ratio_326_0_[] = {{10, 18}};
constexpr ScaleEntry scale_326_0_{"UFT2", "", "", ratio_326_0_, 0, 18};
constexpr Ratio ratio_326_1_[] = {{10, 0}};
constexpr ScaleEntry scale_326_1_{"atomic", "", "", ratio_326_1_, 0, 0};
constexpr const ScaleEntry* scale_326_[] = {&scale_326_0_, &scale_326_1_};
constexpr DefinitionEntry def_326_{"UFT2", 0, 1, scale_326_};
constexpr Ratio ratio_327_0_[] = {{10, 18}};
constexpr ScaleEntry scale_327_0_{"GLOX2", "", "", ratio_327_0_, 0, 18};
constexpr Ratio ratio_327_1_[] = {{10, 0}};
constexpr ScaleEntry scale_327_1_{"atomic", "", "", ratio_327_1_, 0, 0};
constexpr const ScaleEntry* scale_327_[] = {&scale_327_0_, &scale_327_1_};
constexpr DefinitionEntry def_327_{"GLOX2", 0, 1, scale_327_};
constexpr Ratio ratio_328_0_[] = {{10, 8}};
constexpr ScaleEntry scale_328_0_{"ORN2", "", "", ratio_328_0_, 0, 8};
constexpr Ratio ratio_328_1_[] = {{10, 0}};
constexpr ScaleEntry scale_328_1_{"atomic", "", "", ratio_328_1_, 0, 0};
constexpr const ScaleEntry* scale_328_[] = {&scale_328_0_, &scale_328_1_};
constexpr DefinitionEntry def_328_{"ORN2", 0, 1, scale_328_};
constexpr Ratio ratio_329_0_[] = {{10, 18}};
constexpr ScaleEntry scale_329_0_{"PTERIA2", "", "", ratio_329_0_, 0, 18};
constexpr Ratio ratio_329_1_[] = {{10, 0}};
constexpr ScaleEntry scale_329_1_{"atomic", "", "", ratio_329_1_, 0, 0};
constexpr const ScaleEntry* scale_329_[] = {&scale_329_0_, &scale_329_1_};
constexpr DefinitionEntry def_329_{"PTERIA2", 0, 1, scale_329_};
constexpr Ratio ratio_330_0_[] = {{10, 18}};
constexpr ScaleEntry scale_330_0_{"PKG2", "", "", ratio_330_0_, 0, 18};
constexpr Ratio ratio_330_1_[] = {{10, 0}};
constexpr ScaleEntry scale_330_1_{"atomic", "", "", ratio_330_1_, 0, 0};
constexpr const ScaleEntry* scale_330_[] = {&scale_330_0_, &scale_330_1_};
constexpr DefinitionEntry def_330_{"PKG2", 0, 1, scale_330_};
constexpr Ratio ratio_331_0_[] = {{10, 18}};
constexpr ScaleEntry scale_331_0_{"69C2", "", "", ratio_331_0_, 0, 18};
constexpr Ratio ratio_331_1_[] = {{10, 0}};
constexpr ScaleEntry scale_331_1_{"atomic", "", "", ratio_331_1_, 0, 0};
constexpr const ScaleEntry* scale_331_[] = {&scale_331_0_, &scale_331_1_};
constexpr DefinitionEntry def_331_{"69C2", 0, 1, scale_331_};
constexpr Ratio ratio_332_0_[] = {{10, 18}};
constexpr ScaleEntry scale_332_0_{"CNTR2", "", "", ratio_332_0_, 0, 18};
constexpr Ratio ratio_332_1_[] = {{10, 0}};
constexpr ScaleEntry scale_332_1_{"atomic", "", "", ratio_332_1_, 0, 0};
constexpr const ScaleEntry* scale_332_[] = {&scale_332_0_, &scale_332_1_};
constexpr DefinitionEntry def_332_{"CNTR2", 0, 1, scale_332_};
constexpr Ratio ratio_333_0_[] = {{10, 18}};
constexpr ScaleEntry scale_333_0_{"BCS2", "", "", ratio_333_0_, 0, 18};
constexpr Ratio ratio_333_1_[] = {{10, 0}};
constexpr ScaleEntry scale_333_1_{"atomic", "", "", ratio_333_1_, 0, 0};
constexpr const ScaleEntry* scale_333_[] = {&scale_333_0_, &scale_333_1_};
constexpr DefinitionEntry def_333_{"BCS2", 0, 1, scale_333_};
constexpr Ratio ratio_334_0_[] = {{10, 18}};
constexpr ScaleEntry scale_334_0_{"HBTC2", "", "", ratio_334_0_, 0, 18};
constexpr Ratio ratio_334_1_[] = {{10, 0}};
constexpr ScaleEntry scale_334_1_{"atomic", "", "", ratio_334_1_, 0, 0};
constexpr const ScaleEntry* scale_334_[] = {&scale_334_0_, &scale_334_1_};
constexpr DefinitionEntry def_334_{"HBTC2", 0, 1, scale_334_};
constexpr Ratio ratio_335_0_[] = {{10, 18}};
constexpr ScaleEntry scale_335_0_{"BTC2", "", "", ratio_335_0_, 0, 18};
constexpr Ratio ratio_335_1_[] = {{10, 0}};
constexpr ScaleEntry scale_335_1_{"atomic", "", "", ratio_335_1_, 0, 0};
constexpr const ScaleEntry* scale_335_[] = {&scale_335_0_, &scale_335_1_};
constexpr DefinitionEntry def_335_{"BTC2", 0, 1, scale_335_};
constexpr Ratio ratio_336_0_[] = {{10, 8}};
constexpr ScaleEntry scale_336_0_{"GEX2", "", "", ratio_336_0_, 0, 8};
constexpr Ratio ratio_336_1_[] = {{10, 0}};
constexpr ScaleEntry scale_336_1_{"atomic", "", "", ratio_336_1_, 0, 0};
constexpr const ScaleEntry* scale_336_[] = {&scale_336_0_, &scale_336_1_};
constexpr DefinitionEntry def_336_{"GEX2", 0, 1, scale_336_};
constexpr Ratio ratio_337_0_[] = {{10, 18}};
constexpr ScaleEntry scale_337_0_{"ZIN2", "", "", ratio_337_0_, 0, 18};
constexpr Ratio ratio_337_1_[] = {{10, 0}};
constexpr ScaleEntry scale_337_1_{"atomic", "", "", ratio_337_1_, 0, 0};
constexpr const ScaleEntry* scale_337_[] = {&scale_337_0_, &scale_337_1_};
constexpr DefinitionEntry def_337_{"ZIN2", 0, 1, scale_337_};
constexpr Ratio ratio_338_0_[] = {{10, 18}};
constexpr ScaleEntry scale_338_0_{"LMS2", "", "", ratio_338_0_, 0, 18};
constexpr Ratio ratio_338_1_[] = {{10, 0}};
constexpr ScaleEntry scale_338_1_{"atomic", "", "", ratio_338_1_, 0, 0};
constexpr const ScaleEntry* scale_338_[] = {&scale_338_0_, &scale_338_1_};
constexpr DefinitionEntry def_338_{"LMS2", 0, 1, scale_338_};
constexpr Ratio ratio_339_0_[] = {{10, 18}};
constexpr ScaleEntry scale_339_0_{"ULU2", "", "", ratio_339_0_, 0, 18};
constexpr Ratio ratio_339_1_[] = {{10, 0}};
constexpr ScaleEntry scale_339_1_{"atomic", "", "", ratio_339_1_, 0, 0};
constexpr const ScaleEntry* scale_339_[] = {&scale_339_0_, &scale_339_1_};
constexpr DefinitionEntry def_339_{"ULU2", 0, 1, scale_339_};
constexpr Ratio ratio_340_0_[] = {{10, 18}};
constexpr ScaleEntry scale_340_0_{"0XMR2", "", "", ratio_340_0_, 0, 18};
constexpr Ratio ratio_340_1_[] = {{10, 0}};
constexpr ScaleEntry scale_340_1_{"atomic", "", "", ratio_340_1_, 0, 0};
constexpr const ScaleEntry* scale_340_[] = {&scale_340_0_, &scale_340_1_};
constexpr DefinitionEntry def_340_{"0XMR2", 0, 1, scale_340_};
constexpr Ratio ratio_341_0_[] = {{10, 18}};
constexpr ScaleEntry scale_341_0_{"LCX2", "", "", ratio_341_0_, 0, 18};
constexpr Ratio ratio_341_1_[] = {{10, 0}};
constexpr ScaleEntry scale_341_1_{"atomic", "", "", ratio_341_1_, 0, 0};
constexpr const ScaleEntry* scale_341_[] = {&scale_341_0_, &scale_341_1_};
constexpr DefinitionEntry def_341_{"LCX2", 0, 1, scale_341_};
constexpr Ratio ratio_342_0_[] = {{10, 18}};
constexpr ScaleEntry scale_342_0_{"GLCH2", "", "", ratio_342_0_, 0, 18};
constexpr Ratio ratio_342_1_[] = {{10, 0}};
constexpr ScaleEntry scale_342_1_{"atomic", "", "", ratio_342_1_, 0, 0};
constexpr const ScaleEntry* scale_342_[] = {&scale_342_0_, &scale_342_1_};
constexpr DefinitionEntry def_342_{"GLCH2", 0, 1, scale_342_};
constexpr Ratio ratio_343_0_[] = {{10, 18}};
constexpr ScaleEntry scale_343_0_{"BOND2", "", "", ratio_343_0_, 0, 18};
constexpr Ratio ratio_343_1_[] = {{10, 0}};
constexpr ScaleEntry scale_343_1_{"atomic", "", "", ratio_343_1_, 0, 0};
constexpr const ScaleEntry* scale_343_[] = {&scale_343_0_, &scale_343_1_};
constexpr DefinitionEntry def_343_{"BOND2", 0, 1, scale_343_};
constexpr Ratio ratio_344_0_[] = {{10, 18}};
constexpr ScaleEntry scale_344_0_{"YI12", "", "", ratio_344_0_, 0, 18};
constexpr Ratio ratio_344_1_[] = {{10, 0}};
constexpr ScaleEntry scale_344_1_{"atomic", "", "", ratio_344_1_, 0, 0};
constexpr const ScaleEntry* scale_344_[] = {&scale_344_0_, &scale_344_1_};
constexpr DefinitionEntry def_344_{"YI12", 0, 1, scale_344_};
constexpr Ratio ratio_345_0_[] = {{10, 18}};
constexpr ScaleEntry scale_345_0_{"HOLE2", "", "", ratio_345_0_, 0, 18};
constexpr Ratio ratio_345_1_[] = {{10, 0}};
constexpr ScaleEntry scale_345_1_{"atomic", "", "", ratio_345_1_, 0, 0};
constexpr const ScaleEntry* scale_345_[] = {&scale_345_0_, &scale_345_1_};
constexpr DefinitionEntry def_345_{"HOLE2", 0, 1, scale_345_};
constexpr Ratio ratio_346_0_[] = {{10, 18}};
constexpr ScaleEntry scale_346_0_{"LID2", "", "", ratio_346_0_, 0, 18};
constexpr Ratio ratio_346_1_[] = {{10, 0}};
constexpr ScaleEntry scale_346_1_{"atomic", "", "", ratio_346_1_, 0, 0};
constexpr const ScaleEntry* scale_346_[] = {&scale_346_0_, &scale_346_1_};
constexpr DefinitionEntry def_346_{"LID2", 0, 1, scale_346_};
constexpr Ratio ratio_347_0_[] = {{10, 7}};
constexpr ScaleEntry scale_347_0_{"SDX2", "", "", ratio_347_0_, 0, 7};
constexpr Ratio ratio_347_1_[] = {{10, 0}};
constexpr ScaleEntry scale_347_1_{"atomic", "", "", ratio_347_1_, 0, 0};
constexpr const ScaleEntry* scale_347_[] = {&scale_347_0_, &scale_347_1_};
constexpr DefinitionEntry def_347_{"SDX2", 0, 1, scale_347_};
constexpr Ratio ratio_348_0_[] = {{10, 18}};
constexpr ScaleEntry scale_348_0_{"POT2", "", "", ratio_348_0_, 0, 18};
constexpr Ratio ratio_348_1_[] = {{10, 0}};
constexpr ScaleEntry scale_348_1_{"atomic", "", "", ratio_348_1_, 0, 0};
constexpr const ScaleEntry* scale_348_[] = {&scale_348_0_, &scale_348_1_};
constexpr DefinitionEntry def_348_{"POT2", 0, 1, scale_348_};
constexpr Ratio ratio_349_0_[] = {{10, 8}};
constexpr ScaleEntry scale_349_0_{"BPOP2", "", "", ratio_349_0_, 0, 8};
constexpr Ratio ratio_349_1_[] = {{10, 0}};
constexpr ScaleEntry scale_349_1_{"atomic", "", "", ratio_349_1_, 0, 0};
constexpr const ScaleEntry* scale_349_[] = {&scale_349_0_, &scale_349_1_};
constexpr DefinitionEntry def_349_{"BPOP2", 0, 1, scale_349_};
constexpr Ratio ratio_350_0_[] = {{10, 18}};
constexpr ScaleEntry scale_350_0_{"CUTE2", "", "", ratio_350_0_, 0, 18};
constexpr Ratio ratio_350_1_[] = {{10, 0}};
constexpr ScaleEntry scale_350_1_{"atomic", "", "", ratio_350_1_, 0, 0};
constexpr const ScaleEntry* scale_350_[] = {&scale_350_0_, &scale_350_1_};
constexpr DefinitionEntry def_350_{"CUTE2", 0, 1, scale_350_};
constexpr Ratio ratio_351_0_[] = {{10, 18}};
constexpr ScaleEntry scale_351_0_{"SRK2", "", "", ratio_351_0_, 0, 18};
constexpr Ratio ratio_351_1_[] = {{10, 0}};
constexpr ScaleEntry scale_351_1_{"atomic", "", "", ratio_351_1_, 0, 0};
constexpr const ScaleEntry* scale_351_[] = {&scale_351_0_, &scale_351_1_};
constexpr DefinitionEntry def_351_{"SRK2", 0, 1, scale_351_};
constexpr Ratio ratio_352_0_[] = {{10, 18}};
constexpr ScaleEntry scale_352_0_{"SKM2", "", "", ratio_352_0_, 0, 18};
constexpr Ratio ratio_352_1_[] = {{10, 0}};
constexpr ScaleEntry scale_352_1_{"atomic", "", "", ratio_352_1_, 0, 0};
constexpr const ScaleEntry* scale_352_[] = {&scale_352_0_, &scale_352_1_};
constexpr DefinitionEntry def_352_{"SKM2", 0, 1, scale_352_};
constexpr Ratio ratio_353_0_[] = {{10, 18}};
constexpr ScaleEntry scale_353_0_{"UNL2", "", "", ratio_353_0_, 0, 18};
constexpr Ratio ratio_353_1_[] = {{10, 0}};
constexpr ScaleEntry scale_353_1_{"atomic", "", "", ratio_353_1_, 0, 0};
constexpr const ScaleEntry* scale_353_[] = {&scale_353_0_, &scale_353_1_};
constexpr DefinitionEntry def_353_{"UNL2", 0, 1, scale_353_};
constexpr Ratio ratio_354_0_[] = {{10, 18}};
constexpr ScaleEntry scale_354_0_{"NEST2", "", "", ratio_354_0_, 0, 18};
constexpr Ratio ratio_354_1_[] = {{10, 0}};
constexpr ScaleEntry scale_354_1_{"atomic", "", "", ratio_354_1_, 0, 0};
constexpr const ScaleEntry* scale_354_[] = {&scale_354_0_, &scale_354_1_};
constexpr DefinitionEntry def_354_{"NEST2", 0, 1, scale_354_};
constexpr Ratio ratio_355_0_[] = {{10, 18}};
constexpr ScaleEntry scale_355_0_{"IFUND2", "", "", ratio_355_0_, 0, 18};
constexpr Ratio ratio_355_1_[] = {{10, 0}};
constexpr ScaleEntry scale_355_1_{"atomic", "", "", ratio_355_1_, 0, 0};
constexpr const ScaleEntry* scale_355_[] = {&scale_355_0_, &scale_355_1_};
constexpr DefinitionEntry def_355_{"IFUND2", 0, 1, scale_355_};
constexpr Ratio ratio_356_0_[] = {{10, 18}};
constexpr ScaleEntry scale_356_0_{"UMA2", "", "", ratio_356_0_, 0, 18};
constexpr Ratio ratio_356_1_[] = {{10, 0}};
constexpr ScaleEntry scale_356_1_{"atomic", "", "", ratio_356_1_, 0, 0};
constexpr const ScaleEntry* scale_356_[] = {&scale_356_0_, &scale_356_1_};
constexpr DefinitionEntry def_356_{"UMA2", 0, 1, scale_356_};
constexpr Ratio ratio_357_0_[] = {{10, 18}};
constexpr ScaleEntry scale_357_0_{"WTF2", "", "", ratio_357_0_, 0, 18};
constexpr Ratio ratio_357_1_[] = {{10, 0}};
constexpr ScaleEntry scale_357_1_{"atomic", "", "", ratio_357_1_, 0, 0};
constexpr const ScaleEntry* scale_357_[] = {&scale_357_0_, &scale_357_1_};
constexpr DefinitionEntry def_357_{"WTF2", 0, 1, scale_357_};
constexpr Ratio ratio_358_0_[] = {{10, 18}};
constexpr ScaleEntry scale_358_0_{"BTSG2", "", "", ratio_358_0_, 0, 18};
constexpr Ratio ratio_358_1_[] = {{10, 0}};
constexpr ScaleEntry scale_358_1_{"atomic", "", "", ratio_358_1_, 0, 0};
constexpr const ScaleEntry* scale_358_[] = {&scale_358_0_, &scale_358_1_};
constexpr DefinitionEntry def_358_{"BTSG2", 0, 1, scale_358_};
constexpr Ratio ratio_359_0_[] = {{10, 8}};
constexpr ScaleEntry scale_359_0_{"FCN2", "", "", ratio_359_0_, 0, 8};
constexpr Ratio ratio_359_1_[] = {{10, 0}};
constexpr ScaleEntry scale_359_1_{"atomic", "", "", ratio_359_1_, 0, 0};
constexpr const ScaleEntry* scale_359_[] = {&scale_359_0_, &scale_359_1_};
constexpr DefinitionEntry def_359_{"FCN2", 0, 1, scale_359_};
constexpr Ratio ratio_360_0_[] = {{10, 18}};
constexpr ScaleEntry scale_360_0_{"HATE2", "", "", ratio_360_0_, 0, 18};
constexpr Ratio ratio_360_1_[] = {{10, 0}};
constexpr ScaleEntry scale_360_1_{"atomic", "", "", ratio_360_1_, 0, 0};
constexpr const ScaleEntry* scale_360_[] = {&scale_360_0_, &scale_360_1_};
constexpr DefinitionEntry def_360_{"HATE2", 0, 1, scale_360_};
constexpr Ratio ratio_361_0_[] = {{10, 18}};
constexpr ScaleEntry scale_361_0_{"PPAY2", "", "", ratio_361_0_, 0, 18};
constexpr Ratio ratio_361_1_[] = {{10, 0}};
constexpr ScaleEntry scale_361_1_{"atomic", "", "", ratio_361_1_, 0, 0};
constexpr const ScaleEntry* scale_361_[] = {&scale_361_0_, &scale_361_1_};
constexpr DefinitionEntry def_361_{"PPAY2", 0, 1, scale_361_};
constexpr Ratio ratio_362_0_[] = {{10, 18}};
constexpr ScaleEntry scale_362_0_{"FIN2", "", "", ratio_362_0_, 0, 18};
constexpr Ratio ratio_362_1_[] = {{10, 0}};
constexpr ScaleEntry scale_362_1_{"atomic", "", "", ratio_362_1_, 0, 0};
constexpr const ScaleEntry* scale_362_[] = {&scale_362_0_, &scale_362_1_};
constexpr DefinitionEntry def_362_{"FIN2", 0, 1, scale_362_};
constexpr Ratio ratio_363_0_[] = {{10, 18}};
constexpr ScaleEntry scale_363_0_{"WPP2", "", "", ratio_363_0_, 0, 18};
constexpr Ratio ratio_363_1_[] = {{10, 0}};
constexpr ScaleEntry scale_363_1_{"atomic", "", "", ratio_363_1_, 0, 0};
constexpr const ScaleEntry* scale_363_[] = {&scale_363_0_, &scale_363_1_};
constexpr DefinitionEntry def_363_{"WPP2", 0, 1, scale_363_};
constexpr Ratio ratio_364_0_[] = {{10, 2}};
constexpr ScaleEntry scale_364_0_{"GUSD2", "", "", ratio_364_0_, 0, 2};
constexpr Ratio ratio_364_1_[] = {{10, 0}};
constexpr ScaleEntry scale_364_1_{"atomic", "", "", ratio_364_1_, 0, 0};
constexpr const ScaleEntry* scale_364_[] = {&scale_364_0_, &scale_364_1_};
constexpr DefinitionEntry def_364_{"GUSD2", 0, 1, scale_364_};
constexpr Ratio ratio_365_0_[] = {{10, 18}};
constexpr ScaleEntry scale_365_0_{"ETHV2", "", "", ratio_365_0_, 0, 18};
constexpr Ratio ratio_365_1_[] = {{10, 0}};
constexpr ScaleEntry scale_365_1_{"atomic", "", "", ratio_365_1_, 0, 0};
constexpr const ScaleEntry* scale_365_[] = {&scale_365_0_, &scale_365_1_};
constexpr DefinitionEntry def_365_{"ETHV2", 0, 1, scale_365_};
constexpr Ratio ratio_366_0_[] = {{10, 18}};
constexpr ScaleEntry scale_366_0_{"YFPI2", "", "", ratio_366_0_, 0, 18};
constexpr Ratio ratio_366_1_[] = {{10, 0}};
constexpr ScaleEntry scale_366_1_{"atomic", "", "", ratio_366_1_, 0, 0};
constexpr const ScaleEntry* scale_366_[] = {&scale_366_0_, &scale_366_1_};
constexpr DefinitionEntry def_366_{"YFPI2", 0, 1, scale_366_};
constexpr Ratio ratio_367_0_[] = {{10, 18}};
constexpr ScaleEntry scale_367_0_{"TOMOE2", "", "", ratio_367_0_, 0, 18};
constexpr Ratio ratio_367_1_[] = {{10, 0}};
constexpr ScaleEntry scale_367_1_{"atomic", "", "", ratio_367_1_, 0, 0};
constexpr const ScaleEntry* scale_367_[] = {&scale_367_0_, &scale_367_1_};
constexpr DefinitionEntry def_367_{"TOMOE2", 0, 1, scale_367_};
constexpr Ratio ratio_368_0_[] = {{10, 18}};
constexpr ScaleEntry scale_368_0_{"YOK2", "", "", ratio_368_0_, 0, 18};
constexpr Ratio ratio_368_1_[] = {{10, 0}};
constexpr ScaleEntry scale_368_1_{"atomic", "", "", ratio_368_1_, 0, 0};
constexpr const ScaleEntry* scale_368_[] = {&scale_368_0_, &scale_368_1_};
constexpr DefinitionEntry def_368_{"YOK2", 0, 1, scale_368_};
constexpr Ratio ratio_369_0_[] = {{10, 18}};
constexpr ScaleEntry scale_369_0_{"YMAX2", "", "", ratio_369_0_, 0, 18};
constexpr Ratio ratio_369_1_[] = {{10, 0}};
constexpr ScaleEntry scale_369_1_{"atomic", "", "", ratio_369_1_, 0, 0};
constexpr const ScaleEntry* scale_369_[] = {&scale_369_0_, &scale_369_1_};
constexpr DefinitionEntry def_369_{"YMAX2", 0, 1, scale_369_};
constexpr Ratio ratio_370_0_[] = {{10, 18}};
constexpr ScaleEntry scale_370_0_{"SAKE2", "", "", ratio_370_0_, 0, 18};
constexpr Ratio ratio_370_1_[] = {{10, 0}};
constexpr ScaleEntry scale_370_1_{"atomic", "", "", ratio_370_1_, 0, 0};
constexpr const ScaleEntry* scale_370_[] = {&scale_370_0_, &scale_370_1_};
constexpr DefinitionEntry def_370_{"SAKE2", 0, 1, scale_370_};
constexpr Ratio ratio_371_0_[] = {{10, 8}};
constexpr ScaleEntry scale_371_0_{"SKEY2", "", "", ratio_371_0_, 0, 8};
constexpr Ratio ratio_371_1_[] = {{10, 0}};
constexpr ScaleEntry scale_371_1_{"atomic", "", "", ratio_371_1_, 0, 0};
constexpr const ScaleEntry* scale_371_[] = {&scale_371_0_, &scale_371_1_};
constexpr DefinitionEntry def_371_{"SKEY2", 0, 1, scale_371_};
constexpr Ratio ratio_372_0_[] = {{10, 18}};
constexpr ScaleEntry scale_372_0_{"CHAI2", "", "", ratio_372_0_, 0, 18};
constexpr Ratio ratio_372_1_[] = {{10, 0}};
constexpr ScaleEntry scale_372_1_{"atomic", "", "", ratio_372_1_, 0, 0};
constexpr const ScaleEntry* scale_372_[] = {&scale_372_0_, &scale_372_1_};
constexpr DefinitionEntry def_372_{"CHAI2", 0, 1, scale_372_};
constexpr Ratio ratio_373_0_[] = {{10, 18}};
constexpr ScaleEntry scale_373_0_{"BTB2", "", "", ratio_373_0_, 0, 18};
constexpr Ratio ratio_373_1_[] = {{10, 0}};
constexpr ScaleEntry scale_373_1_{"atomic", "", "", ratio_373_1_, 0, 0};
constexpr const ScaleEntry* scale_373_[] = {&scale_373_0_, &scale_373_1_};
constexpr DefinitionEntry def_373_{"BTB2", 0, 1, scale_373_};
constexpr Ratio ratio_374_0_[] = {{10, 18}};
constexpr ScaleEntry scale_374_0_{"MASQ2", "", "", ratio_374_0_, 0, 18};
constexpr Ratio ratio_374_1_[] = {{10, 0}};
constexpr ScaleEntry scale_374_1_{"atomic", "", "", ratio_374_1_, 0, 0};
constexpr const ScaleEntry* scale_374_[] = {&scale_374_0_, &scale_374_1_};
constexpr DefinitionEntry def_374_{"MASQ2", 0, 1, scale_374_};
constexpr Ratio ratio_375_0_[] = {{10, 18}};
constexpr ScaleEntry scale_375_0_{"FAME2", "", "", ratio_375_0_, 0, 18};
constexpr Ratio ratio_375_1_[] = {{10, 0}};
constexpr ScaleEntry scale_375_1_{"atomic", "", "", ratio_375_1_, 0, 0};
constexpr const ScaleEntry* scale_375_[] = {&scale_375_0_, &scale_375_1_};
constexpr DefinitionEntry def_375_{"FAME2", 0, 1, scale_375_};
constexpr Ratio ratio_376_0_[] = {{10, 18}};
constexpr ScaleEntry scale_376_0_{"KASSIAHOTEL2", "", "", ratio_376_0_, 0, 18};
constexpr Ratio ratio_376_1_[] = {{10, 0}};
constexpr ScaleEntry scale_376_1_{"atomic", "", "", ratio_376_1_, 0, 0};
constexpr const ScaleEntry* scale_376_[] = {&scale_376_0_, &scale_376_1_};
constexpr DefinitionEntry def_376_{"KASSIAHOTEL2", 0, 1, scale_376_};
constexpr Ratio ratio_377_0_[] = {{10, 9}};
constexpr ScaleEntry scale_377_0_{"BASE2", "", "", ratio_377_0_, 0, 9};
constexpr Ratio ratio_377_1_[] = {{10, 0}};
constexpr ScaleEntry scale_377_1_{"atomic", "", "", ratio_377_1_, 0, 0};
constexpr const ScaleEntry* scale_377_[] = {&scale_377_0_, &scale_377_1_};
constexpr DefinitionEntry def_377_{"BASE2", 0, 1, scale_377_};
constexpr Ratio ratio_378_0_[] = {{10, 8}};
constexpr ScaleEntry scale_378_0_{"HALO2", "", "", ratio_378_0_, 0, 8};
constexpr Ratio ratio_378_1_[] = {{10, 0}};
constexpr ScaleEntry scale_378_1_{"atomic", "", "", ratio_378_1_, 0, 0};
constexpr const ScaleEntry* scale_378_[] = {&scale_378_0_, &scale_378_1_};
constexpr DefinitionEntry def_378_{"HALO2", 0, 1, scale_378_};
constexpr Ratio ratio_379_0_[] = {{10, 18}};
constexpr ScaleEntry scale_379_0_{"N31", "", "", ratio_379_0_, 0, 18};
constexpr Ratio ratio_379_1_[] = {{10, 0}};
constexpr ScaleEntry scale_379_1_{"atomic", "", "", ratio_379_1_, 0, 0};
constexpr const ScaleEntry* scale_379_[] = {&scale_379_0_, &scale_379_1_};
constexpr DefinitionEntry def_379_{"N31", 0, 1, scale_379_};
constexpr Ratio ratio_380_0_[] = {{10, 18}};
constexpr ScaleEntry scale_380_0_{"1UP2", "", "", ratio_380_0_, 0, 18};
constexpr Ratio ratio_380_1_[] = {{10, 0}};
constexpr ScaleEntry scale_380_1_{"atomic", "", "", ratio_380_1_, 0, 0};
constexpr const ScaleEntry* scale_380_[] = {&scale_380_0_, &scale_380_1_};
constexpr DefinitionEntry def_380_{"1UP2", 0, 1, scale_380_};
constexpr Ratio ratio_381_0_[] = {{10, 18}};
constexpr ScaleEntry scale_381_0_{"SBTCCURVE2", "", "", ratio_381_0_, 0, 18};
constexpr Ratio ratio_381_1_[] = {{10, 0}};
constexpr ScaleEntry scale_381_1_{"atomic", "", "", ratio_381_1_, 0, 0};
constexpr const ScaleEntry* scale_381_[] = {&scale_381_0_, &scale_381_1_};
constexpr DefinitionEntry def_381_{"SBTCCURVE2", 0, 1, scale_381_};
constexpr Ratio ratio_382_0_[] = {{10, 18}};
constexpr ScaleEntry scale_382_0_{"SUKU2", "", "", ratio_382_0_, 0, 18};
constexpr Ratio ratio_382_1_[] = {{10, 0}};
constexpr ScaleEntry scale_382_1_{"atomic", "", "", ratio_382_1_, 0, 0};
constexpr const ScaleEntry* scale_382_[] = {&scale_382_0_, &scale_382_1_};
constexpr DefinitionEntry def_382_{"SUKU2", 0, 1, scale_382_};
constexpr Ratio ratio_383_0_[] = {{10, 18}};
constexpr ScaleEntry scale_383_0_{"CBT2", "", "", ratio_383_0_, 0, 18};
constexpr Ratio ratio_383_1_[] = {{10, 0}};
constexpr ScaleEntry scale_383_1_{"atomic", "", "", ratio_383_1_, 0, 0};
constexpr const ScaleEntry* scale_383_[] = {&scale_383_0_, &scale_383_1_};
constexpr DefinitionEntry def_383_{"CBT2", 0, 1, scale_383_};
constexpr Ratio ratio_384_0_[] = {{10, 4}};
constexpr ScaleEntry scale_384_0_{"AFROX2", "", "", ratio_384_0_, 0, 4};
constexpr Ratio ratio_384_1_[] = {{10, 0}};
constexpr ScaleEntry scale_384_1_{"atomic", "", "", ratio_384_1_, 0, 0};
constexpr const ScaleEntry* scale_384_[] = {&scale_384_0_, &scale_384_1_};
constexpr DefinitionEntry def_384_{"AFROX2", 0, 1, scale_384_};
constexpr Ratio ratio_385_0_[] = {{10, 18}};
constexpr ScaleEntry scale_385_0_{"ROCKS2", "", "", ratio_385_0_, 0, 18};
constexpr Ratio ratio_385_1_[] = {{10, 0}};
constexpr ScaleEntry scale_385_1_{"atomic", "", "", ratio_385_1_, 0, 0};
constexpr const ScaleEntry* scale_385_[] = {&scale_385_0_, &scale_385_1_};
constexpr DefinitionEntry def_385_{"ROCKS2", 0, 1, scale_385_};
constexpr Ratio ratio_386_0_[] = {{10, 18}};
constexpr ScaleEntry scale_386_0_{"RWS2", "", "", ratio_386_0_, 0, 18};
constexpr Ratio ratio_386_1_[] = {{10, 0}};
constexpr ScaleEntry scale_386_1_{"atomic", "", "", ratio_386_1_, 0, 0};
constexpr const ScaleEntry* scale_386_[] = {&scale_386_0_, &scale_386_1_};
constexpr DefinitionEntry def_386_{"RWS2", 0, 1, scale_386_};
constexpr Ratio ratio_387_0_[] = {{10, 0}};
constexpr ScaleEntry scale_387_0_{"DCN2", "", "", ratio_387_0_, 0, 0};
constexpr const ScaleEntry* scale_387_[] = {&scale_387_0_};
constexpr DefinitionEntry def_387_{"DCN2", 0, 0, scale_387_};
constexpr Ratio ratio_388_0_[] = {{10, 18}};
constexpr ScaleEntry scale_388_0_{"MATH2", "", "", ratio_388_0_, 0, 18};
constexpr Ratio ratio_388_1_[] = {{10, 0}};
constexpr ScaleEntry scale_388_1_{"atomic", "", "", ratio_388_1_, 0, 0};
constexpr const ScaleEntry* scale_388_[] = {&scale_388_0_, &scale_388_1_};
constexpr DefinitionEntry def_388_{"MATH2", 0, 1, scale_388_};
constexpr Ratio ratio_389_0_[] = {{10, 18}};
constexpr ScaleEntry scale_389_0_{"ECL2", "", "", ratio_389_0_, 0, 18};
constexpr Ratio ratio_389_1_[] = {{10, 0}};
constexpr ScaleEntry scale_389_1_{"atomic", "", "", ratio_389_1_, 0, 0};
constexpr const ScaleEntry* scale_389_[] = {&scale_389_0_, &scale_389_1_};
constexpr DefinitionEntry def_389_{"ECL2", 0, 1, scale_389_};
constexpr Ratio ratio_390_0_[] = {{10, 8}};
constexpr ScaleEntry scale_390_0_{"TNT2", "", "", ratio_390_0_, 0, 8};
constexpr Ratio ratio_390_1_[] = {{10, 0}};
constexpr ScaleEntry scale_390_1_{"atomic", "", "", ratio_390_1_, 0, 0};
constexpr const ScaleEntry* scale_390_[] = {&scale_390_0_, &scale_390_1_};
constexpr DefinitionEntry def_390_{"TNT2", 0, 1, scale_390_};
constexpr Ratio ratio_391_0_[] = {{10, 18}};
constexpr ScaleEntry scale_391_0_{"LND2", "", "", ratio_391_0_, 0, 18};
constexpr Ratio ratio_391_1_[] = {{10, 0}};
constexpr ScaleEntry scale_391_1_{"atomic", "", "", ratio_391_1_, 0, 0};
constexpr const ScaleEntry* scale_391_[] = {&scale_391_0_, &scale_391_1_};
constexpr DefinitionEntry def_391_{"LND2", 0, 1, scale_391_};
constexpr Ratio ratio_392_0_[] = {{10, 18}};
constexpr ScaleEntry scale_392_0_{"INDEX2", "", "", ratio_392_0_, 0, 18};
constexpr Ratio ratio_392_1_[] = {{10, 0}};
constexpr ScaleEntry scale_392_1_{"atomic", "", "", ratio_392_1_, 0, 0};
constexpr const ScaleEntry* scale_392_[] = {&scale_392_0_, &scale_392_1_};
constexpr DefinitionEntry def_392_{"INDEX2", 0, 1, scale_392_};
constexpr Ratio ratio_393_0_[] = {{10, 18}};
constexpr ScaleEntry scale_393_0_{"ULT2", "", "", ratio_393_0_, 0, 18};
constexpr Ratio ratio_393_1_[] = {{10, 0}};
constexpr ScaleEntry scale_393_1_{"atomic", "", "", ratio_393_1_, 0, 0};
constexpr const ScaleEntry* scale_393_[] = {&scale_393_0_, &scale_393_1_};
constexpr DefinitionEntry def_393_{"ULT2", 0, 1, scale_393_};
constexpr Ratio ratio_394_0_[] = {{10, 18}};
constexpr ScaleEntry scale_394_0_{"YFI3", "", "", ratio_394_0_, 0, 18};
constexpr Ratio ratio_394_1_[] = {{10, 0}};
constexpr ScaleEntry scale_394_1_{"atomic", "", "", ratio_394_1_, 0, 0};
constexpr const ScaleEntry* scale_394_[] = {&scale_394_0_, &scale_394_1_};
constexpr DefinitionEntry def_394_{"YFI3", 0, 1, scale_394_};
constexpr Ratio ratio_395_0_[] = {{10, 18}};
constexpr ScaleEntry scale_395_0_{"MIR2", "", "", ratio_395_0_, 0, 18};
constexpr Ratio ratio_395_1_[] = {{10, 0}};
constexpr ScaleEntry scale_395_1_{"atomic", "", "", ratio_395_1_, 0, 0};
constexpr const ScaleEntry* scale_395_[] = {&scale_395_0_, &scale_395_1_};
constexpr DefinitionEntry def_395_{"MIR2", 0, 1, scale_395_};
constexpr Ratio ratio_396_0_[] = {{10, 18}};
constexpr ScaleEntry scale_396_0_{"GRO2", "", "", ratio_396_0_, 0, 18};
constexpr Ratio ratio_396_1_[] = {{10, 0}};
constexpr ScaleEntry scale_396_1_{"atomic", "", "", ratio_396_1_, 0, 0};
constexpr const ScaleEntry* scale_396_[] = {&scale_396_0_, &scale_396_1_};
constexpr DefinitionEntry def_396_{"GRO2", 0, 1, scale_396_};
constexpr Ratio ratio_397_0_[] = {{10, 18}};
constexpr ScaleEntry scale_397_0_{"WCK2", "", "", ratio_397_0_, 0, 18};
constexpr Ratio ratio_397_1_[] = {{10, 0}};
constexpr ScaleEntry scale_397_1_{"atomic", "", "", ratio_397_1_, 0, 0};
constexpr const ScaleEntry* scale_397_[] = {&scale_397_0_, &scale_397_1_};
constexpr DefinitionEntry def_397_{"WCK2", 0, 1, scale_397_};
constexpr Ratio ratio_398_0_[] = {{10, 18}};
constexpr ScaleEntry scale_398_0_{"CURA2", "", "", ratio_398_0_, 0, 18};
constexpr Ratio ratio_398_1_[] = {{10, 0}};
constexpr ScaleEntry scale_398_1_{"atomic", "", "", ratio_398_1_, 0, 0};
constexpr const ScaleEntry* scale_398_[] = {&scale_398_0_, &scale_398_1_};
constexpr DefinitionEntry def_398_{"CURA2", 0, 1, scale_398_};
constexpr Ratio ratio_399_0_[] = {{10, 8}};
constexpr ScaleEntry scale_399_0_{"LGO2", "", "", ratio_399_0_, 0, 8};
constexpr Ratio ratio_399_1_[] = {{10, 0}};
constexpr ScaleEntry scale_399_1_{"atomic", "", "", ratio_399_1_, 0, 0};
constexpr const ScaleEntry* scale_399_[] = {&scale_399_0_, &scale_399_1_};
constexpr DefinitionEntry def_399_{"LGO2", 0, 1, scale_399_};
constexpr Ratio ratio_400_0_[] = {{10, 18}};
constexpr ScaleEntry scale_400_0_{"DOS2", "", "", ratio_400_0_, 0, 18};
constexpr Ratio ratio_400_1_[] = {{10, 0}};
constexpr ScaleEntry scale_400_1_{"atomic", "", "", ratio_400_1_, 0, 0};
constexpr const ScaleEntry* scale_400_[] = {&scale_400_0_, &scale_400_1_};
constexpr DefinitionEntry def_400_{"DOS2", 0, 1, scale_400_};
constexpr Ratio ratio_401_0_[] = {{10, 5}};
constexpr ScaleEntry scale_401_0_{"RES2", "", "", ratio_401_0_, 0, 5};
constexpr Ratio ratio_401_1_[] = {{10, 0}};
constexpr ScaleEntry scale_401_1_{"atomic", "", "", ratio_401_1_, 0, 0};
constexpr const ScaleEntry* scale_401_[] = {&scale_401_0_, &scale_401_1_};
constexpr DefinitionEntry def_401_{"RES2", 0, 1, scale_401_};
constexpr Ratio ratio_402_0_[] = {{10, 18}};
constexpr ScaleEntry scale_402_0_{"YAM2", "", "", ratio_402_0_, 0, 18};
constexpr Ratio ratio_402_1_[] = {{10, 0}};
constexpr ScaleEntry scale_402_1_{"atomic", "", "", ratio_402_1_, 0, 0};
constexpr const ScaleEntry* scale_402_[] = {&scale_402_0_, &scale_402_1_};
constexpr DefinitionEntry def_402_{"YAM2", 0, 1, scale_402_};
constexpr Ratio ratio_403_0_[] = {{10, 18}};
constexpr ScaleEntry scale_403_0_{"DNT2", "", "", ratio_403_0_, 0, 18};
constexpr Ratio ratio_403_1_[] = {{10, 0}};
constexpr ScaleEntry scale_403_1_{"atomic", "", "", ratio_403_1_, 0, 0};
constexpr const ScaleEntry* scale_403_[] = {&scale_403_0_, &scale_403_1_};
constexpr DefinitionEntry def_403_{"DNT2", 0, 1, scale_403_};
constexpr Ratio ratio_404_0_[] = {{10, 18}};
constexpr ScaleEntry scale_404_0_{"STAKE2", "", "", ratio_404_0_, 0, 18};
constexpr Ratio ratio_404_1_[] = {{10, 0}};
constexpr ScaleEntry scale_404_1_{"atomic", "", "", ratio_404_1_, 0, 0};
constexpr const ScaleEntry* scale_404_[] = {&scale_404_0_, &scale_404_1_};
constexpr DefinitionEntry def_404_{"STAKE2", 0, 1, scale_404_};
constexpr Ratio ratio_405_0_[] = {{10, 18}};
constexpr ScaleEntry scale_405_0_{"MTX2", "", "", ratio_405_0_, 0, 18};
constexpr Ratio ratio_405_1_[] = {{10, 0}};
constexpr ScaleEntry scale_405_1_{"atomic", "", "", ratio_405_1_, 0, 0};
constexpr const ScaleEntry* scale_405_[] = {&scale_405_0_, &scale_405_1_};
constexpr DefinitionEntry def_405_{"MTX2", 0, 1, scale_405_};
constexpr Ratio ratio_406_0_[] = {{10, 6}};
constexpr ScaleEntry scale_406_0_{"PLBT2", "", "", ratio_406_0_, 0, 6};
constexpr Ratio ratio_406_1_[] = {{10, 0}};
constexpr ScaleEntry scale_406_1_{"atomic", "", "", ratio_406_1_, 0, 0};
constexpr const ScaleEntry* scale_406_[] = {&scale_406_0_, &scale_406_1_};
constexpr DefinitionEntry def_406_{"PLBT2", 0, 1, scale_406_};
constexpr Ratio ratio_407_0_[] = {{10, 18}};
constexpr ScaleEntry scale_407_0_{"ONES2", "", "", ratio_407_0_, 0, 18};
constexpr Ratio ratio_407_1_[] = {{10, 0}};
constexpr ScaleEntry scale_407_1_{"atomic", "", "", ratio_407_1_, 0, 0};
constexpr const ScaleEntry* scale_407_[] = {&scale_407_0_, &scale_407_1_};
constexpr DefinitionEntry def_407_{"ONES2", 0, 1, scale_407_};
constexpr Ratio ratio_408_0_[] = {{10, 18}};
constexpr ScaleEntry scale_408_0_{"API3", "", "", ratio_408_0_, 0, 18};
constexpr Ratio ratio_408_1_[] = {{10, 0}};
constexpr ScaleEntry scale_408_1_{"atomic", "", "", ratio_408_1_, 0, 0};
constexpr const ScaleEntry* scale_408_[] = {&scale_408_0_, &scale_408_1_};
constexpr DefinitionEntry def_408_{"API3", 0, 1, scale_408_};
constexpr Ratio ratio_409_0_[] = {{10, 9}};
constexpr ScaleEntry scale_409_0_{"FCX2", "", "", ratio_409_0_, 0, 9};
constexpr Ratio ratio_409_1_[] = {{10, 0}};
constexpr ScaleEntry scale_409_1_{"atomic", "", "", ratio_409_1_, 0, 0};
constexpr const ScaleEntry* scale_409_[] = {&scale_409_0_, &scale_409_1_};
constexpr DefinitionEntry def_409_{"FCX2", 0, 1, scale_409_};
constexpr Ratio ratio_410_0_[] = {{10, 18}};
constexpr ScaleEntry scale_410_0_{"TRB2", "", "", ratio_410_0_, 0, 18};
constexpr Ratio ratio_410_1_[] = {{10, 0}};
constexpr ScaleEntry scale_410_1_{"atomic", "", "", ratio_410_1_, 0, 0};
constexpr const ScaleEntry* scale_410_[] = {&scale_410_0_, &scale_410_1_};
constexpr DefinitionEntry def_410_{"TRB2", 0, 1, scale_410_};
constexpr Ratio ratio_411_0_[] = {{10, 8}};
constexpr ScaleEntry scale_411_0_{"SWFTC2", "", "", ratio_411_0_, 0, 8};
constexpr Ratio ratio_411_1_[] = {{10, 0}};
constexpr ScaleEntry scale_411_1_{"atomic", "", "", ratio_411_1_, 0, 0};
constexpr const ScaleEntry* scale_411_[] = {&scale_411_0_, &scale_411_1_};
constexpr DefinitionEntry def_411_{"SWFTC2", 0, 1, scale_411_};
constexpr Ratio ratio_412_0_[] = {{10, 18}};
constexpr ScaleEntry scale_412_0_{"LIB2", "", "", ratio_412_0_, 0, 18};
constexpr Ratio ratio_412_1_[] = {{10, 0}};
constexpr ScaleEntry scale_412_1_{"atomic", "", "", ratio_412_1_, 0, 0};
constexpr const ScaleEntry* scale_412_[] = {&scale_412_0_, &scale_412_1_};
constexpr DefinitionEntry def_412_{"LIB2", 0, 1, scale_412_};
constexpr Ratio ratio_413_0_[] = {{10, 18}};
constexpr ScaleEntry scale_413_0_{"ARNX2", "", "", ratio_413_0_, 0, 18};
constexpr Ratio ratio_413_1_[] = {{10, 0}};
constexpr ScaleEntry scale_413_1_{"atomic", "", "", ratio_413_1_, 0, 0};
constexpr const ScaleEntry* scale_413_[] = {&scale_413_0_, &scale_413_1_};
constexpr DefinitionEntry def_413_{"ARNX2", 0, 1, scale_413_};
constexpr Ratio ratio_414_0_[] = {{10, 8}};
constexpr ScaleEntry scale_414_0_{"STXEM2", "", "", ratio_414_0_, 0, 8};
constexpr Ratio ratio_414_1_[] = {{10, 0}};
constexpr ScaleEntry scale_414_1_{"atomic", "", "", ratio_414_1_, 0, 0};
constexpr const ScaleEntry* scale_414_[] = {&scale_414_0_, &scale_414_1_};
constexpr DefinitionEntry def_414_{"STXEM2", 0, 1, scale_414_};
constexpr Ratio ratio_415_0_[] = {{10, 18}};
constexpr ScaleEntry scale_415_0_{"BFC2", "", "", ratio_415_0_, 0, 18};
constexpr Ratio ratio_415_1_[] = {{10, 0}};
constexpr ScaleEntry scale_415_1_{"atomic", "", "", ratio_415_1_, 0, 0};
constexpr const ScaleEntry* scale_415_[] = {&scale_415_0_, &scale_415_1_};
constexpr DefinitionEntry def_415_{"BFC2", 0, 1, scale_415_};
constexpr Ratio ratio_416_0_[] = {{10, 18}};
constexpr ScaleEntry scale_416_0_{"DATA2", "", "", ratio_416_0_, 0, 18};
constexpr Ratio ratio_416_1_[] = {{10, 0}};
constexpr ScaleEntry scale_416_1_{"atomic", "", "", ratio_416_1_, 0, 0};
constexpr const ScaleEntry* scale_416_[] = {&scale_416_0_, &scale_416_1_};
constexpr DefinitionEntry def_416_{"DATA2", 0, 1, scale_416_};
constexpr Ratio ratio_417_0_[] = {{10, 18}};
constexpr ScaleEntry scale_417_0_{"GBP2", "", "", ratio_417_0_, 0, 18};
constexpr Ratio ratio_417_1_[] = {{10, 0}};
constexpr ScaleEntry scale_417_1_{"atomic", "", "", ratio_417_1_, 0, 0};
constexpr const ScaleEntry* scale_417_[] = {&scale_417_0_, &scale_417_1_};
constexpr DefinitionEntry def_417_{"GBP2", 0, 1, scale_417_};
constexpr Ratio ratio_418_0_[] = {{10, 18}};
constexpr ScaleEntry scale_418_0_{"WNXM2", "", "", ratio_418_0_, 0, 18};
constexpr Ratio ratio_418_1_[] = {{10, 0}};
constexpr ScaleEntry scale_418_1_{"atomic", "", "", ratio_418_1_, 0, 0};
constexpr const ScaleEntry* scale_418_[] = {&scale_418_0_, &scale_418_1_};
constexpr DefinitionEntry def_418_{"WNXM2", 0, 1, scale_418_};
constexpr Ratio ratio_419_0_[] = {{10, 18}};
constexpr ScaleEntry scale_419_0_{"DGMT2", "", "", ratio_419_0_, 0, 18};
constexpr Ratio ratio_419_1_[] = {{10, 0}};
constexpr ScaleEntry scale_419_1_{"atomic", "", "", ratio_419_1_, 0, 0};
constexpr const ScaleEntry* scale_419_[] = {&scale_419_0_, &scale_419_1_};
constexpr DefinitionEntry def_419_{"DGMT2", 0, 1, scale_419_};
constexpr Ratio ratio_420_0_[] = {{10, 18}};
constexpr ScaleEntry scale_420_0_{"PBR2", "", "", ratio_420_0_, 0, 18};
constexpr Ratio ratio_420_1_[] = {{10, 0}};
constexpr ScaleEntry scale_420_1_{"atomic", "", "", ratio_420_1_, 0, 0};
constexpr const ScaleEntry* scale_420_[] = {&scale_420_0_, &scale_420_1_};
constexpr DefinitionEntry def_420_{"PBR2", 0, 1, scale_420_};
constexpr Ratio ratio_421_0_[] = {{10, 18}};
constexpr ScaleEntry scale_421_0_{"AVT2", "", "", ratio_421_0_, 0, 18};
constexpr Ratio ratio_421_1_[] = {{10, 0}};
constexpr ScaleEntry scale_421_1_{"atomic", "", "", ratio_421_1_, 0, 0};
constexpr const ScaleEntry* scale_421_[] = {&scale_421_0_, &scale_421_1_};
constexpr DefinitionEntry def_421_{"AVT2", 0, 1, scale_421_};
constexpr Ratio ratio_422_0_[] = {{10, 18}};
constexpr ScaleEntry scale_422_0_{"SSL2", "", "", ratio_422_0_, 0, 18};
constexpr Ratio ratio_422_1_[] = {{10, 0}};
constexpr ScaleEntry scale_422_1_{"atomic", "", "", ratio_422_1_, 0, 0};
constexpr const ScaleEntry* scale_422_[] = {&scale_422_0_, &scale_422_1_};
constexpr DefinitionEntry def_422_{"SSL2", 0, 1, scale_422_};
constexpr Ratio ratio_423_0_[] = {{10, 18}};
constexpr ScaleEntry scale_423_0_{"CLIQ2", "", "", ratio_423_0_, 0, 18};
constexpr Ratio ratio_423_1_[] = {{10, 0}};
constexpr ScaleEntry scale_423_1_{"atomic", "", "", ratio_423_1_, 0, 0};
constexpr const ScaleEntry* scale_423_[] = {&scale_423_0_, &scale_423_1_};
constexpr DefinitionEntry def_423_{"CLIQ2", 0, 1, scale_423_};
constexpr Ratio ratio_424_0_[] = {{10, 8}};
constexpr ScaleEntry scale_424_0_{"POE2", "", "", ratio_424_0_, 0, 8};
constexpr Ratio ratio_424_1_[] = {{10, 0}};
constexpr ScaleEntry scale_424_1_{"atomic", "", "", ratio_424_1_, 0, 0};
constexpr const ScaleEntry* scale_424_[] = {&scale_424_0_, &scale_424_1_};
constexpr DefinitionEntry def_424_{"POE2", 0, 1, scale_424_};
constexpr Ratio ratio_425_0_[] = {{10, 18}};
constexpr ScaleEntry scale_425_0_{"STM2", "", "", ratio_425_0_, 0, 18};
constexpr Ratio ratio_425_1_[] = {{10, 0}};
constexpr ScaleEntry scale_425_1_{"atomic", "", "", ratio_425_1_, 0, 0};
constexpr const ScaleEntry* scale_425_[] = {&scale_425_0_, &scale_425_1_};
constexpr DefinitionEntry def_425_{"STM2", 0, 1, scale_425_};
constexpr Ratio ratio_426_0_[] = {{10, 18}};
constexpr ScaleEntry scale_426_0_{"HAKKA2", "", "", ratio_426_0_, 0, 18};
constexpr Ratio ratio_426_1_[] = {{10, 0}};
constexpr ScaleEntry scale_426_1_{"atomic", "", "", ratio_426_1_, 0, 0};
constexpr const ScaleEntry* scale_426_[] = {&scale_426_0_, &scale_426_1_};
constexpr DefinitionEntry def_426_{"HAKKA2", 0, 1, scale_426_};
constexpr Ratio ratio_427_0_[] = {{10, 18}};
constexpr ScaleEntry scale_427_0_{"ARTH2", "", "", ratio_427_0_, 0, 18};
constexpr Ratio ratio_427_1_[] = {{10, 0}};
constexpr ScaleEntry scale_427_1_{"atomic", "", "", ratio_427_1_, 0, 0};
constexpr const ScaleEntry* scale_427_[] = {&scale_427_0_, &scale_427_1_};
constexpr DefinitionEntry def_427_{"ARTH2", 0, 1, scale_427_};
constexpr Ratio ratio_428_0_[] = {{10, 18}};
constexpr ScaleEntry scale_428_0_{"RLR2", "", "", ratio_428_0_, 0, 18};
constexpr Ratio ratio_428_1_[] = {{10, 0}};
constexpr ScaleEntry scale_428_1_{"atomic", "", "", ratio_428_1_, 0, 0};
constexpr const ScaleEntry* scale_428_[] = {&scale_428_0_, &scale_428_1_};
constexpr DefinitionEntry def_428_{"RLR2", 0, 1, scale_428_};
constexpr Ratio ratio_429_0_[] = {{10, 18}};
constexpr ScaleEntry scale_429_0_{"CNTM2", "", "", ratio_429_0_, 0, 18};
constexpr Ratio ratio_429_1_[] = {{10, 0}};
constexpr ScaleEntry scale_429_1_{"atomic", "", "", ratio_429_1_, 0, 0};
constexpr const ScaleEntry* scale_429_[] = {&scale_429_0_, &scale_429_1_};
constexpr DefinitionEntry def_429_{"CNTM2", 0, 1, scale_429_};
constexpr Ratio ratio_430_0_[] = {{10, 16}};
constexpr ScaleEntry scale_430_0_{"XANK2", "", "", ratio_430_0_, 0, 16};
constexpr Ratio ratio_430_1_[] = {{10, 0}};
constexpr ScaleEntry scale_430_1_{"atomic", "", "", ratio_430_1_, 0, 0};
constexpr const ScaleEntry* scale_430_[] = {&scale_430_0_, &scale_430_1_};
constexpr DefinitionEntry def_430_{"XANK2", 0, 1, scale_430_};
constexpr Ratio ratio_431_0_[] = {{10, 18}};
constexpr ScaleEntry scale_431_0_{"ABYSS2", "", "", ratio_431_0_, 0, 18};
constexpr Ratio ratio_431_1_[] = {{10, 0}};
constexpr ScaleEntry scale_431_1_{"atomic", "", "", ratio_431_1_, 0, 0};
constexpr const ScaleEntry* scale_431_[] = {&scale_431_0_, &scale_431_1_};
constexpr DefinitionEntry def_431_{"ABYSS2", 0, 1, scale_431_};
constexpr Ratio ratio_432_0_[] = {{10, 18}};
constexpr ScaleEntry scale_432_0_{"RPEPE2", "", "", ratio_432_0_, 0, 18};
constexpr Ratio ratio_432_1_[] = {{10, 0}};
constexpr ScaleEntry scale_432_1_{"atomic", "", "", ratio_432_1_, 0, 0};
constexpr const ScaleEntry* scale_432_[] = {&scale_432_0_, &scale_432_1_};
constexpr DefinitionEntry def_432_{"RPEPE2", 0, 1, scale_432_};
constexpr Ratio ratio_433_0_[] = {{10, 0}};
constexpr ScaleEntry scale_433_0_{"CPAY2", "", "", ratio_433_0_, 0, 0};
constexpr const ScaleEntry* scale_433_[] = {&scale_433_0_};
constexpr DefinitionEntry def_433_{"CPAY2", 0, 0, scale_433_};
constexpr Ratio ratio_434_0_[] = {{10, 6}};
constexpr ScaleEntry scale_434_0_{"TRUST2", "", "", ratio_434_0_, 0, 6};
constexpr Ratio ratio_434_1_[] = {{10, 0}};
constexpr ScaleEntry scale_434_1_{"atomic", "", "", ratio_434_1_, 0, 0};
constexpr const ScaleEntry* scale_434_[] = {&scale_434_0_, &scale_434_1_};
constexpr DefinitionEntry def_434_{"TRUST2", 0, 1, scale_434_};
constexpr Ratio ratio_435_0_[] = {{10, 18}};
constexpr ScaleEntry scale_435_0_{"UNIFI2", "", "", ratio_435_0_, 0, 18};
constexpr Ratio ratio_435_1_[] = {{10, 0}};
constexpr ScaleEntry scale_435_1_{"atomic", "", "", ratio_435_1_, 0, 0};
constexpr const ScaleEntry* scale_435_[] = {&scale_435_0_, &scale_435_1_};
constexpr DefinitionEntry def_435_{"UNIFI2", 0, 1, scale_435_};
constexpr Ratio ratio_436_0_[] = {{10, 9}};
constexpr ScaleEntry scale_436_0_{"LEV2", "", "", ratio_436_0_, 0, 9};
constexpr Ratio ratio_436_1_[] = {{10, 0}};
constexpr ScaleEntry scale_436_1_{"atomic", "", "", ratio_436_1_, 0, 0};
constexpr const ScaleEntry* scale_436_[] = {&scale_436_0_, &scale_436_1_};
constexpr DefinitionEntry def_436_{"LEV2", 0, 1, scale_436_};
constexpr Ratio ratio_437_0_[] = {{10, 18}};
constexpr ScaleEntry scale_437_0_{"ARCONA2", "", "", ratio_437_0_, 0, 18};
constexpr Ratio ratio_437_1_[] = {{10, 0}};
constexpr ScaleEntry scale_437_1_{"atomic", "", "", ratio_437_1_, 0, 0};
constexpr const ScaleEntry* scale_437_[] = {&scale_437_0_, &scale_437_1_};
constexpr DefinitionEntry def_437_{"ARCONA2", 0, 1, scale_437_};
constexpr Ratio ratio_438_0_[] = {{10, 18}};
constexpr ScaleEntry scale_438_0_{"XIO2", "", "", ratio_438_0_, 0, 18};
constexpr Ratio ratio_438_1_[] = {{10, 0}};
constexpr ScaleEntry scale_438_1_{"atomic", "", "", ratio_438_1_, 0, 0};
constexpr const ScaleEntry* scale_438_[] = {&scale_438_0_, &scale_438_1_};
constexpr DefinitionEntry def_438_{"XIO2", 0, 1, scale_438_};
constexpr Ratio ratio_439_0_[] = {{10, 18}};
constexpr ScaleEntry scale_439_0_{"FMA2", "", "", ratio_439_0_, 0, 18};
constexpr Ratio ratio_439_1_[] = {{10, 0}};
constexpr ScaleEntry scale_439_1_{"atomic", "", "", ratio_439_1_, 0, 0};
constexpr const ScaleEntry* scale_439_[] = {&scale_439_0_, &scale_439_1_};
constexpr DefinitionEntry def_439_{"FMA2", 0, 1, scale_439_};
constexpr Ratio ratio_440_0_[] = {{10, 8}};
constexpr ScaleEntry scale_440_0_{"XMX2", "", "", ratio_440_0_, 0, 8};
constexpr Ratio ratio_440_1_[] = {{10, 0}};
constexpr ScaleEntry scale_440_1_{"atomic", "", "", ratio_440_1_, 0, 0};
constexpr const ScaleEntry* scale_440_[] = {&scale_440_0_, &scale_440_1_};
constexpr DefinitionEntry def_440_{"XMX2", 0, 1, scale_440_};
constexpr Ratio ratio_441_0_[] = {{10, 18}};
constexpr ScaleEntry scale_441_0_{"YFPRO2", "", "", ratio_441_0_, 0, 18};
constexpr Ratio ratio_441_1_[] = {{10, 0}};
constexpr ScaleEntry scale_441_1_{"atomic", "", "", ratio_441_1_, 0, 0};
constexpr const ScaleEntry* scale_441_[] = {&scale_441_0_, &scale_441_1_};
constexpr DefinitionEntry def_441_{"YFPRO2", 0, 1, scale_441_};
constexpr Ratio ratio_442_0_[] = {{10, 18}};
constexpr ScaleEntry scale_442_0_{"LAYER2", "", "", ratio_442_0_, 0, 18};
constexpr Ratio ratio_442_1_[] = {{10, 0}};
constexpr ScaleEntry scale_442_1_{"atomic", "", "", ratio_442_1_, 0, 0};
constexpr const ScaleEntry* scale_442_[] = {&scale_442_0_, &scale_442_1_};
constexpr DefinitionEntry def_442_{"LAYER2", 0, 1, scale_442_};
constexpr Ratio ratio_443_0_[] = {{10, 18}};
constexpr ScaleEntry scale_443_0_{"GVT2", "", "", ratio_443_0_, 0, 18};
constexpr Ratio ratio_443_1_[] = {{10, 0}};
constexpr ScaleEntry scale_443_1_{"atomic", "", "", ratio_443_1_, 0, 0};
constexpr const ScaleEntry* scale_443_[] = {&scale_443_0_, &scale_443_1_};
constexpr DefinitionEntry def_443_{"GVT2", 0, 1, scale_443_};
constexpr Ratio ratio_444_0_[] = {{10, 8}};
constexpr ScaleEntry scale_444_0_{"CRYPL2", "", "", ratio_444_0_, 0, 8};
constexpr Ratio ratio_444_1_[] = {{10, 0}};
constexpr ScaleEntry scale_444_1_{"atomic", "", "", ratio_444_1_, 0, 0};
constexpr const ScaleEntry* scale_444_[] = {&scale_444_0_, &scale_444_1_};
constexpr DefinitionEntry def_444_{"CRYPL2", 0, 1, scale_444_};
constexpr Ratio ratio_445_0_[] = {{10, 18}};
constexpr ScaleEntry scale_445_0_{"DVI2", "", "", ratio_445_0_, 0, 18};
constexpr Ratio ratio_445_1_[] = {{10, 0}};
constexpr ScaleEntry scale_445_1_{"atomic", "", "", ratio_445_1_, 0, 0};
constexpr const ScaleEntry* scale_445_[] = {&scale_445_0_, &scale_445_1_};
constexpr DefinitionEntry def_445_{"DVI2", 0, 1, scale_445_};
constexpr Ratio ratio_446_0_[] = {{10, 18}};
constexpr ScaleEntry scale_446_0_{"BLT2", "", "", ratio_446_0_, 0, 18};
constexpr Ratio ratio_446_1_[] = {{10, 0}};
constexpr ScaleEntry scale_446_1_{"atomic", "", "", ratio_446_1_, 0, 0};
constexpr const ScaleEntry* scale_446_[] = {&scale_446_0_, &scale_446_1_};
constexpr DefinitionEntry def_446_{"BLT2", 0, 1, scale_446_};
constexpr Ratio ratio_447_0_[] = {{10, 18}};
constexpr ScaleEntry scale_447_0_{"RAISE2", "", "", ratio_447_0_, 0, 18};
constexpr Ratio ratio_447_1_[] = {{10, 0}};
constexpr ScaleEntry scale_447_1_{"atomic", "", "", ratio_447_1_, 0, 0};
constexpr const ScaleEntry* scale_447_[] = {&scale_447_0_, &scale_447_1_};
constexpr DefinitionEntry def_447_{"RAISE2", 0, 1, scale_447_};
constexpr Ratio ratio_448_0_[] = {{10, 9}};
constexpr ScaleEntry scale_448_0_{"SLINK2", "", "", ratio_448_0_, 0, 9};
constexpr Ratio ratio_448_1_[] = {{10, 0}};
constexpr ScaleEntry scale_448_1_{"atomic", "", "", ratio_448_1_, 0, 0};
constexpr const ScaleEntry* scale_448_[] = {&scale_448_0_, &scale_448_1_};
constexpr DefinitionEntry def_448_{"SLINK2", 0, 1, scale_448_};
constexpr Ratio ratio_449_0_[] = {{10, 18}};
constexpr ScaleEntry scale_449_0_{"UMX2", "", "", ratio_449_0_, 0, 18};
constexpr Ratio ratio_449_1_[] = {{10, 0}};
constexpr ScaleEntry scale_449_1_{"atomic", "", "", ratio_449_1_, 0, 0};
constexpr const ScaleEntry* scale_449_[] = {&scale_449_0_, &scale_449_1_};
constexpr DefinitionEntry def_449_{"UMX2", 0, 1, scale_449_};
constexpr Ratio ratio_450_0_[] = {{10, 18}};
constexpr ScaleEntry scale_450_0_{"1INCH2", "", "", ratio_450_0_, 0, 18};
constexpr Ratio ratio_450_1_[] = {{10, 0}};
constexpr ScaleEntry scale_450_1_{"atomic", "", "", ratio_450_1_, 0, 0};
constexpr const ScaleEntry* scale_450_[] = {&scale_450_0_, &scale_450_1_};
constexpr DefinitionEntry def_450_{"1INCH2", 0, 1, scale_450_};
constexpr Ratio ratio_451_0_[] = {{10, 18}};
constexpr ScaleEntry scale_451_0_{"CENNZ2", "", "", ratio_451_0_, 0, 18};
constexpr Ratio ratio_451_1_[] = {{10, 0}};
constexpr ScaleEntry scale_451_1_{"atomic", "", "", ratio_451_1_, 0, 0};
constexpr const ScaleEntry* scale_451_[] = {&scale_451_0_, &scale_451_1_};
constexpr DefinitionEntry def_451_{"CENNZ2", 0, 1, scale_451_};
constexpr Ratio ratio_452_0_[] = {{10, 18}};
constexpr ScaleEntry scale_452_0_{"CRE2", "", "", ratio_452_0_, 0, 18};
constexpr Ratio ratio_452_1_[] = {{10, 0}};
constexpr ScaleEntry scale_452_1_{"atomic", "", "", ratio_452_1_, 0, 0};
constexpr const ScaleEntry* scale_452_[] = {&scale_452_0_, &scale_452_1_};
constexpr DefinitionEntry def_452_{"CRE2", 0, 1, scale_452_};
constexpr Ratio ratio_453_0_[] = {{10, 9}};
constexpr ScaleEntry scale_453_0_{"ORBI2", "", "", ratio_453_0_, 0, 9};
constexpr Ratio ratio_453_1_[] = {{10, 0}};
constexpr ScaleEntry scale_453_1_{"atomic", "", "", ratio_453_1_, 0, 0};
constexpr const ScaleEntry* scale_453_[] = {&scale_453_0_, &scale_453_1_};
constexpr DefinitionEntry def_453_{"ORBI2", 0, 1, scale_453_};
constexpr Ratio ratio_454_0_[] = {{10, 6}};
constexpr ScaleEntry scale_454_0_{"YGY2", "", "", ratio_454_0_, 0, 6};
constexpr Ratio ratio_454_1_[] = {{10, 0}};
constexpr ScaleEntry scale_454_1_{"atomic", "", "", ratio_454_1_, 0, 0};
constexpr const ScaleEntry* scale_454_[] = {&scale_454_0_, &scale_454_1_};
constexpr DefinitionEntry def_454_{"YGY2", 0, 1, scale_454_};
constexpr Ratio ratio_455_0_[] = {{10, 18}};
constexpr ScaleEntry scale_455_0_{"MX2", "", "", ratio_455_0_, 0, 18};
constexpr Ratio ratio_455_1_[] = {{10, 0}};
constexpr ScaleEntry scale_455_1_{"atomic", "", "", ratio_455_1_, 0, 0};
constexpr const ScaleEntry* scale_455_[] = {&scale_455_0_, &scale_455_1_};
constexpr DefinitionEntry def_455_{"MX2", 0, 1, scale_455_};
constexpr Ratio ratio_456_0_[] = {{10, 18}};
constexpr ScaleEntry scale_456_0_{"YBREE2", "", "", ratio_456_0_, 0, 18};
constexpr Ratio ratio_456_1_[] = {{10, 0}};
constexpr ScaleEntry scale_456_1_{"atomic", "", "", ratio_456_1_, 0, 0};
constexpr const ScaleEntry* scale_456_[] = {&scale_456_0_, &scale_456_1_};
constexpr DefinitionEntry def_456_{"YBREE2", 0, 1, scale_456_};
constexpr Ratio ratio_457_0_[] = {{10, 8}};
constexpr ScaleEntry scale_457_0_{"WDGLD2", "", "", ratio_457_0_, 0, 8};
constexpr Ratio ratio_457_1_[] = {{10, 0}};
constexpr ScaleEntry scale_457_1_{"atomic", "", "", ratio_457_1_, 0, 0};
constexpr const ScaleEntry* scale_457_[] = {&scale_457_0_, &scale_457_1_};
constexpr DefinitionEntry def_457_{"WDGLD2", 0, 1, scale_457_};
constexpr Ratio ratio_458_0_[] = {{10, 18}};
constexpr ScaleEntry scale_458_0_{"CAT2", "", "", ratio_458_0_, 0, 18};
constexpr Ratio ratio_458_1_[] = {{10, 0}};
constexpr ScaleEntry scale_458_1_{"atomic", "", "", ratio_458_1_, 0, 0};
constexpr const ScaleEntry* scale_458_[] = {&scale_458_0_, &scale_458_1_};
constexpr DefinitionEntry def_458_{"CAT2", 0, 1, scale_458_};
constexpr Ratio ratio_459_0_[] = {{10, 4}};
constexpr ScaleEntry scale_459_0_{"LADZ2", "", "", ratio_459_0_, 0, 4};
constexpr Ratio ratio_459_1_[] = {{10, 0}};
constexpr ScaleEntry scale_459_1_{"atomic", "", "", ratio_459_1_, 0, 0};
constexpr const ScaleEntry* scale_459_[] = {&scale_459_0_, &scale_459_1_};
constexpr DefinitionEntry def_459_{"LADZ2", 0, 1, scale_459_};
constexpr Ratio ratio_460_0_[] = {{10, 12}};
constexpr ScaleEntry scale_460_0_{"GRID2", "", "", ratio_460_0_, 0, 12};
constexpr Ratio ratio_460_1_[] = {{10, 0}};
constexpr ScaleEntry scale_460_1_{"atomic", "", "", ratio_460_1_, 0, 0};
constexpr const ScaleEntry* scale_460_[] = {&scale_460_0_, &scale_460_1_};
constexpr DefinitionEntry def_460_{"GRID2", 0, 1, scale_460_};
constexpr Ratio ratio_461_0_[] = {{10, 18}};
constexpr ScaleEntry scale_461_0_{"VOX2", "", "", ratio_461_0_, 0, 18};
constexpr Ratio ratio_461_1_[] = {{10, 0}};
constexpr ScaleEntry scale_461_1_{"atomic", "", "", ratio_461_1_, 0, 0};
constexpr const ScaleEntry* scale_461_[] = {&scale_461_0_, &scale_461_1_};
constexpr DefinitionEntry def_461_{"VOX2", 0, 1, scale_461_};
constexpr Ratio ratio_462_0_[] = {{10, 18}};
constexpr ScaleEntry scale_462_0_{"UDOO2", "", "", ratio_462_0_, 0, 18};
constexpr Ratio ratio_462_1_[] = {{10, 0}};
constexpr ScaleEntry scale_462_1_{"atomic", "", "", ratio_462_1_, 0, 0};
constexpr const ScaleEntry* scale_462_[] = {&scale_462_0_, &scale_462_1_};
constexpr DefinitionEntry def_462_{"UDOO2", 0, 1, scale_462_};
constexpr Ratio ratio_463_0_[] = {{10, 18}};
constexpr ScaleEntry scale_463_0_{"CUR2", "", "", ratio_463_0_, 0, 18};
constexpr Ratio ratio_463_1_[] = {{10, 0}};
constexpr ScaleEntry scale_463_1_{"atomic", "", "", ratio_463_1_, 0, 0};
constexpr const ScaleEntry* scale_463_[] = {&scale_463_0_, &scale_463_1_};
constexpr DefinitionEntry def_463_{"CUR2", 0, 1, scale_463_};
constexpr Ratio ratio_464_0_[] = {{10, 18}};
constexpr ScaleEntry scale_464_0_{"ARMOR2", "", "", ratio_464_0_, 0, 18};
constexpr Ratio ratio_464_1_[] = {{10, 0}};
constexpr ScaleEntry scale_464_1_{"atomic", "", "", ratio_464_1_, 0, 0};
constexpr const ScaleEntry* scale_464_[] = {&scale_464_0_, &scale_464_1_};
constexpr DefinitionEntry def_464_{"ARMOR2", 0, 1, scale_464_};
constexpr Ratio ratio_465_0_[] = {{10, 18}};
constexpr ScaleEntry scale_465_0_{"ARNXM2", "", "", ratio_465_0_, 0, 18};
constexpr Ratio ratio_465_1_[] = {{10, 0}};
constexpr ScaleEntry scale_465_1_{"atomic", "", "", ratio_465_1_, 0, 0};
constexpr const ScaleEntry* scale_465_[] = {&scale_465_0_, &scale_465_1_};
constexpr DefinitionEntry def_465_{"ARNXM2", 0, 1, scale_465_};
constexpr Ratio ratio_466_0_[] = {{10, 18}};
constexpr ScaleEntry scale_466_0_{"JNTRE2", "", "", ratio_466_0_, 0, 18};
constexpr Ratio ratio_466_1_[] = {{10, 0}};
constexpr ScaleEntry scale_466_1_{"atomic", "", "", ratio_466_1_, 0, 0};
constexpr const ScaleEntry* scale_466_[] = {&scale_466_0_, &scale_466_1_};
constexpr DefinitionEntry def_466_{"JNTRE2", 0, 1, scale_466_};
constexpr Ratio ratio_467_0_[] = {{10, 18}};
constexpr ScaleEntry scale_467_0_{"YFDT2", "", "", ratio_467_0_, 0, 18};
constexpr Ratio ratio_467_1_[] = {{10, 0}};
constexpr ScaleEntry scale_467_1_{"atomic", "", "", ratio_467_1_, 0, 0};
constexpr const ScaleEntry* scale_467_[] = {&scale_467_0_, &scale_467_1_};
constexpr DefinitionEntry def_467_{"YFDT2", 0, 1, scale_467_};
constexpr Ratio ratio_468_0_[] = {{10, 18}};
constexpr ScaleEntry scale_468_0_{"TKT2", "", "", ratio_468_0_, 0, 18};
constexpr Ratio ratio_468_1_[] = {{10, 0}};
constexpr ScaleEntry scale_468_1_{"atomic", "", "", ratio_468_1_, 0, 0};
constexpr const ScaleEntry* scale_468_[] = {&scale_468_0_, &scale_468_1_};
constexpr DefinitionEntry def_468_{"TKT2", 0, 1, scale_468_};
constexpr Ratio ratio_469_0_[] = {{10, 18}};
constexpr ScaleEntry scale_469_0_{"MGX2", "", "", ratio_469_0_, 0, 18};
constexpr Ratio ratio_469_1_[] = {{10, 0}};
constexpr ScaleEntry scale_469_1_{"atomic", "", "", ratio_469_1_, 0, 0};
constexpr const ScaleEntry* scale_469_[] = {&scale_469_0_, &scale_469_1_};
constexpr DefinitionEntry def_469_{"MGX2", 0, 1, scale_469_};
constexpr Ratio ratio_470_0_[] = {{10, 18}};
constexpr ScaleEntry scale_470_0_{"PYRO2", "", "", ratio_470_0_, 0, 18};
constexpr Ratio ratio_470_1_[] = {{10, 0}};
constexpr ScaleEntry scale_470_1_{"atomic", "", "", ratio_470_1_, 0, 0};
constexpr const ScaleEntry* scale_470_[] = {&scale_470_0_, &scale_470_1_};
constexpr DefinitionEntry def_470_{"PYRO2", 0, 1, scale_470_};
constexpr Ratio ratio_471_0_[] = {{10, 18}};
constexpr ScaleEntry scale_471_0_{"MOL2", "", "", ratio_471_0_, 0, 18};
constexpr Ratio ratio_471_1_[] = {{10, 0}};
constexpr ScaleEntry scale_471_1_{"atomic", "", "", ratio_471_1_, 0, 0};
constexpr const ScaleEntry* scale_471_[] = {&scale_471_0_, &scale_471_1_};
constexpr DefinitionEntry def_471_{"MOL2", 0, 1, scale_471_};
constexpr Ratio ratio_472_0_[] = {{10, 18}};
constexpr ScaleEntry scale_472_0_{"TEND2", "", "", ratio_472_0_, 0, 18};
constexpr Ratio ratio_472_1_[] = {{10, 0}};
constexpr ScaleEntry scale_472_1_{"atomic", "", "", ratio_472_1_, 0, 0};
constexpr const ScaleEntry* scale_472_[] = {&scale_472_0_, &scale_472_1_};
constexpr DefinitionEntry def_472_{"TEND2", 0, 1, scale_472_};
constexpr Ratio ratio_473_0_[] = {{10, 18}};
constexpr ScaleEntry scale_473_0_{"USDP2", "", "USDP", ratio_473_0_, 0, 18};
constexpr Ratio ratio_473_1_[] = {{10, 0}};
constexpr ScaleEntry scale_473_1_{"atomic", "", "", ratio_473_1_, 0, 0};
constexpr const ScaleEntry* scale_473_[] = {&scale_473_0_, &scale_473_1_};
constexpr DefinitionEntry def_473_{"USDP2", 0, 1, scale_473_};
constexpr Ratio ratio_474_0_[] = {{10, 18}};
constexpr ScaleEntry scale_474_0_{"GEO2", "", "", ratio_474_0_, 0, 18};
constexpr Ratio ratio_474_1_[] = {{10, 0}};
constexpr ScaleEntry scale_474_1_{"atomic", "", "", ratio_474_1_, 0, 0};
constexpr const ScaleEntry* scale_474_[] = {&scale_474_0_, &scale_474_1_};
constexpr DefinitionEntry def_474_{"GEO2", 0, 1, scale_474_};
constexpr Ratio ratio_475_0_[] = {{10, 18}};
constexpr ScaleEntry scale_475_0_{"DPI2", "", "", ratio_475_0_, 0, 18};
constexpr Ratio ratio_475_1_[] = {{10, 0}};
constexpr ScaleEntry scale_475_1_{"atomic", "", "", ratio_475_1_, 0, 0};
constexpr const ScaleEntry* scale_475_[] = {&scale_475_0_, &scale_475_1_};
constexpr DefinitionEntry def_475_{"DPI2", 0, 1, scale_475_};
constexpr Ratio ratio_476_0_[] = {{10, 18}};
constexpr ScaleEntry scale_476_0_{"WAV3", "", "", ratio_476_0_, 0, 18};
constexpr Ratio ratio_476_1_[] = {{10, 0}};
constexpr ScaleEntry scale_476_1_{"atomic", "", "", ratio_476_1_, 0, 0};
constexpr const ScaleEntry* scale_476_[] = {&scale_476_0_, &scale_476_1_};
constexpr DefinitionEntry def_476_{"WAV3", 0, 1, scale_476_};
constexpr Ratio ratio_477_0_[] = {{10, 18}};
constexpr ScaleEntry scale_477_0_{"VOLTS2", "", "", ratio_477_0_, 0, 18};
constexpr Ratio ratio_477_1_[] = {{10, 0}};
constexpr ScaleEntry scale_477_1_{"atomic", "", "", ratio_477_1_, 0, 0};
constexpr const ScaleEntry* scale_477_[] = {&scale_477_0_, &scale_477_1_};
constexpr DefinitionEntry def_477_{"VOLTS2", 0, 1, scale_477_};
constexpr Ratio ratio_478_0_[] = {{10, 18}};
constexpr ScaleEntry scale_478_0_{"KAT2", "", "", ratio_478_0_, 0, 18};
constexpr Ratio ratio_478_1_[] = {{10, 0}};
constexpr ScaleEntry scale_478_1_{"atomic", "", "", ratio_478_1_, 0, 0};
constexpr const ScaleEntry* scale_478_[] = {&scale_478_0_, &scale_478_1_};
constexpr DefinitionEntry def_478_{"KAT2", 0, 1, scale_478_};
constexpr Ratio ratio_479_0_[] = {{10, 10}};
constexpr ScaleEntry scale_479_0_{"KCAL2", "", "", ratio_479_0_, 0, 10};
constexpr Ratio ratio_479_1_[] = {{10, 0}};
constexpr ScaleEntry scale_479_1_{"atomic", "", "", ratio_479_1_, 0, 0};
constexpr const ScaleEntry* scale_479_[] = {&scale_479_0_, &scale_479_1_};
constexpr DefinitionEntry def_479_{"KCAL2", 0, 1, scale_479_};
constexpr Ratio ratio_480_0_[] = {{10, 18}};
constexpr ScaleEntry scale_480_0_{"GOLD2", "", "", ratio_480_0_, 0, 18};
constexpr Ratio ratio_480_1_[] = {{10, 0}};
constexpr ScaleEntry scale_480_1_{"atomic", "", "", ratio_480_1_, 0, 0};
constexpr const ScaleEntry* scale_480_[] = {&scale_480_0_, &scale_480_1_};
constexpr DefinitionEntry def_480_{"GOLD2", 0, 1, scale_480_};
constexpr Ratio ratio_481_0_[] = {{10, 18}};
constexpr ScaleEntry scale_481_0_{"DHC2", "", "", ratio_481_0_, 0, 18};
constexpr Ratio ratio_481_1_[] = {{10, 0}};
constexpr ScaleEntry scale_481_1_{"atomic", "", "", ratio_481_1_, 0, 0};
constexpr const ScaleEntry* scale_481_[] = {&scale_481_0_, &scale_481_1_};
constexpr DefinitionEntry def_481_{"DHC2", 0, 1, scale_481_};
constexpr Ratio ratio_482_0_[] = {{10, 8}};
constexpr ScaleEntry scale_482_0_{"WBIND2", "", "", ratio_482_0_, 0, 8};
constexpr Ratio ratio_482_1_[] = {{10, 0}};
constexpr ScaleEntry scale_482_1_{"atomic", "", "", ratio_482_1_, 0, 0};
constexpr const ScaleEntry* scale_482_[] = {&scale_482_0_, &scale_482_1_};
constexpr DefinitionEntry def_482_{"WBIND2", 0, 1, scale_482_};
constexpr Ratio ratio_483_0_[] = {{10, 18}};
constexpr ScaleEntry scale_483_0_{"EYE2", "", "", ratio_483_0_, 0, 18};
constexpr Ratio ratio_483_1_[] = {{10, 0}};
constexpr ScaleEntry scale_483_1_{"atomic", "", "", ratio_483_1_, 0, 0};
constexpr const ScaleEntry* scale_483_[] = {&scale_483_0_, &scale_483_1_};
constexpr DefinitionEntry def_483_{"EYE2", 0, 1, scale_483_};
constexpr Ratio ratio_484_0_[] = {{10, 18}};
constexpr ScaleEntry scale_484_0_{"INFI2", "", "", ratio_484_0_, 0, 18};
constexpr Ratio ratio_484_1_[] = {{10, 0}};
constexpr ScaleEntry scale_484_1_{"atomic", "", "", ratio_484_1_, 0, 0};
constexpr const ScaleEntry* scale_484_[] = {&scale_484_0_, &scale_484_1_};
constexpr DefinitionEntry def_484_{"INFI2", 0, 1, scale_484_};
constexpr Ratio ratio_485_0_[] = {{10, 8}};
constexpr ScaleEntry scale_485_0_{"RFX2", "", "", ratio_485_0_, 0, 8};
constexpr Ratio ratio_485_1_[] = {{10, 0}};
constexpr ScaleEntry scale_485_1_{"atomic", "", "", ratio_485_1_, 0, 0};
constexpr const ScaleEntry* scale_485_[] = {&scale_485_0_, &scale_485_1_};
constexpr DefinitionEntry def_485_{"RFX2", 0, 1, scale_485_};
constexpr Ratio ratio_486_0_[] = {{10, 8}};
constexpr ScaleEntry scale_486_0_{"GALA2", "", "", ratio_486_0_, 0, 8};
constexpr Ratio ratio_486_1_[] = {{10, 0}};
constexpr ScaleEntry scale_486_1_{"atomic", "", "", ratio_486_1_, 0, 0};
constexpr const ScaleEntry* scale_486_[] = {&scale_486_0_, &scale_486_1_};
constexpr DefinitionEntry def_486_{"GALA2", 0, 1, scale_486_};
constexpr Ratio ratio_487_0_[] = {{10, 18}};
constexpr ScaleEntry scale_487_0_{"GRPL2", "", "", ratio_487_0_, 0, 18};
constexpr Ratio ratio_487_1_[] = {{10, 0}};
constexpr ScaleEntry scale_487_1_{"atomic", "", "", ratio_487_1_, 0, 0};
constexpr const ScaleEntry* scale_487_[] = {&scale_487_0_, &scale_487_1_};
constexpr DefinitionEntry def_487_{"GRPL2", 0, 1, scale_487_};
constexpr Ratio ratio_488_0_[] = {{10, 18}};
constexpr ScaleEntry scale_488_0_{"DIE2", "", "", ratio_488_0_, 0, 18};
constexpr Ratio ratio_488_1_[] = {{10, 0}};
constexpr ScaleEntry scale_488_1_{"atomic", "", "", ratio_488_1_, 0, 0};
constexpr const ScaleEntry* scale_488_[] = {&scale_488_0_, &scale_488_1_};
constexpr DefinitionEntry def_488_{"DIE2", 0, 1, scale_488_};
constexpr Ratio ratio_489_0_[] = {{10, 8}};
constexpr ScaleEntry scale_489_0_{"STFIRO2", "", "", ratio_489_0_, 0, 8};
constexpr Ratio ratio_489_1_[] = {{10, 0}};
constexpr ScaleEntry scale_489_1_{"atomic", "", "", ratio_489_1_, 0, 0};
constexpr const ScaleEntry* scale_489_[] = {&scale_489_0_, &scale_489_1_};
constexpr DefinitionEntry def_489_{"STFIRO2", 0, 1, scale_489_};
constexpr Ratio ratio_490_0_[] = {{10, 18}};
constexpr ScaleEntry scale_490_0_{"GRAPH2", "", "", ratio_490_0_, 0, 18};
constexpr Ratio ratio_490_1_[] = {{10, 0}};
constexpr ScaleEntry scale_490_1_{"atomic", "", "", ratio_490_1_, 0, 0};
constexpr const ScaleEntry* scale_490_[] = {&scale_490_0_, &scale_490_1_};
constexpr DefinitionEntry def_490_{"GRAPH2", 0, 1, scale_490_};
constexpr Ratio ratio_491_0_[] = {{10, 7}};
constexpr ScaleEntry scale_491_0_{"3002", "", "", ratio_491_0_, 0, 7};
constexpr Ratio ratio_491_1_[] = {{10, 0}};
constexpr ScaleEntry scale_491_1_{"atomic", "", "", ratio_491_1_, 0, 0};
constexpr const ScaleEntry* scale_491_[] = {&scale_491_0_, &scale_491_1_};
constexpr DefinitionEntry def_491_{"3002", 0, 1, scale_491_};
constexpr Ratio ratio_492_0_[] = {{10, 18}};
constexpr ScaleEntry scale_492_0_{"2BASED2", "", "", ratio_492_0_, 0, 18};
constexpr Ratio ratio_492_1_[] = {{10, 0}};
constexpr ScaleEntry scale_492_1_{"atomic", "", "", ratio_492_1_, 0, 0};
constexpr const ScaleEntry* scale_492_[] = {&scale_492_0_, &scale_492_1_};
constexpr DefinitionEntry def_492_{"2BASED2", 0, 1, scale_492_};
constexpr Ratio ratio_493_0_[] = {{10, 18}};
constexpr ScaleEntry scale_493_0_{"SYN2", "", "", ratio_493_0_, 0, 18};
constexpr Ratio ratio_493_1_[] = {{10, 0}};
constexpr ScaleEntry scale_493_1_{"atomic", "", "", ratio_493_1_, 0, 0};
constexpr const ScaleEntry* scale_493_[] = {&scale_493_0_, &scale_493_1_};
constexpr DefinitionEntry def_493_{"SYN2", 0, 1, scale_493_};
constexpr Ratio ratio_494_0_[] = {{10, 6}};
constexpr ScaleEntry scale_494_0_{"KEX2", "", "", ratio_494_0_, 0, 6};
constexpr Ratio ratio_494_1_[] = {{10, 0}};
constexpr ScaleEntry scale_494_1_{"atomic", "", "", ratio_494_1_, 0, 0};
constexpr const ScaleEntry* scale_494_[] = {&scale_494_0_, &scale_494_1_};
constexpr DefinitionEntry def_494_{"KEX2", 0, 1, scale_494_};
constexpr Ratio ratio_495_0_[] = {{10, 18}};
constexpr ScaleEntry scale_495_0_{"ALG2", "", "", ratio_495_0_, 0, 18};
constexpr Ratio ratio_495_1_[] = {{10, 0}};
constexpr ScaleEntry scale_495_1_{"atomic", "", "", ratio_495_1_, 0, 0};
constexpr const ScaleEntry* scale_495_[] = {&scale_495_0_, &scale_495_1_};
constexpr DefinitionEntry def_495_{"ALG2", 0, 1, scale_495_};
constexpr Ratio ratio_496_0_[] = {{10, 9}};
constexpr ScaleEntry scale_496_0_{"RFCTR2", "", "", ratio_496_0_, 0, 9};
constexpr Ratio ratio_496_1_[] = {{10, 0}};
constexpr ScaleEntry scale_496_1_{"atomic", "", "", ratio_496_1_, 0, 0};
constexpr const ScaleEntry* scale_496_[] = {&scale_496_0_, &scale_496_1_};
constexpr DefinitionEntry def_496_{"RFCTR2", 0, 1, scale_496_};
constexpr Ratio ratio_497_0_[] = {{10, 8}};
constexpr ScaleEntry scale_497_0_{"YMF20", "", "", ratio_497_0_, 0, 8};
constexpr Ratio ratio_497_1_[] = {{10, 0}};
constexpr ScaleEntry scale_497_1_{"atomic", "", "", ratio_497_1_, 0, 0};
constexpr const ScaleEntry* scale_497_[] = {&scale_497_0_, &scale_497_1_};
constexpr DefinitionEntry def_497_{"YMF20", 0, 1, scale_497_};
constexpr Ratio ratio_498_0_[] = {{10, 18}};
constexpr ScaleEntry scale_498_0_{"YBAN2", "", "", ratio_498_0_, 0, 18};
constexpr Ratio ratio_498_1_[] = {{10, 0}};
constexpr ScaleEntry scale_498_1_{"atomic", "", "", ratio_498_1_, 0, 0};
constexpr const ScaleEntry* scale_498_[] = {&scale_498_0_, &scale_498_1_};
constexpr DefinitionEntry def_498_{"YBAN2", 0, 1, scale_498_};
constexpr Ratio ratio_499_0_[] = {{10, 18}};
constexpr ScaleEntry scale_499_0_{"LIMIT2", "", "", ratio_499_0_, 0, 18};
constexpr Ratio ratio_499_1_[] = {{10, 0}};
constexpr ScaleEntry scale_499_1_{"atomic", "", "", ratio_499_1_, 0, 0};
constexpr const ScaleEntry* scale_499_[] = {&scale_499_0_, &scale_499_1_};
constexpr DefinitionEntry def_499_{"LIMIT2", 0, 1, scale_499_};
constexpr Ratio ratio_500_0_[] = {{10, 4}};
constexpr ScaleEntry scale_500_0_{"JOON2", "", "", ratio_500_0_, 0, 4};
constexpr Ratio ratio_500_1_[] = {{10, 0}};
constexpr ScaleEntry scale_500_1_{"atomic", "", "", ratio_500_1_, 0, 0};
constexpr const ScaleEntry* scale_500_[] = {&scale_500_0_, &scale_500_1_};
constexpr DefinitionEntry def_500_{"JOON2", 0, 1, scale_500_};
constexpr Ratio ratio_501_0_[] = {{10, 18}};
constexpr ScaleEntry scale_501_0_{"FTT2", "", "", ratio_501_0_, 0, 18};
constexpr Ratio ratio_501_1_[] = {{10, 0}};
constexpr ScaleEntry scale_501_1_{"atomic", "", "", ratio_501_1_, 0, 0};
constexpr const ScaleEntry* scale_501_[] = {&scale_501_0_, &scale_501_1_};
constexpr DefinitionEntry def_501_{"FTT2", 0, 1, scale_501_};
constexpr Ratio ratio_502_0_[] = {{10, 18}};
constexpr ScaleEntry scale_502_0_{"BACON2", "", "", ratio_502_0_, 0, 18};
constexpr Ratio ratio_502_1_[] = {{10, 0}};
constexpr ScaleEntry scale_502_1_{"atomic", "", "", ratio_502_1_, 0, 0};
constexpr const ScaleEntry* scale_502_[] = {&scale_502_0_, &scale_502_1_};
constexpr DefinitionEntry def_502_{"BACON2", 0, 1, scale_502_};
constexpr Ratio ratio_503_0_[] = {{10, 18}};
constexpr ScaleEntry scale_503_0_{"BEE2", "", "", ratio_503_0_, 0, 18};
constexpr Ratio ratio_503_1_[] = {{10, 0}};
constexpr ScaleEntry scale_503_1_{"atomic", "", "", ratio_503_1_, 0, 0};
constexpr const ScaleEntry* scale_503_[] = {&scale_503_0_, &scale_503_1_};
constexpr DefinitionEntry def_503_{"BEE2", 0, 1, scale_503_};
constexpr Ratio ratio_504_0_[] = {{10, 18}};
constexpr ScaleEntry scale_504_0_{"NMR2", "", "", ratio_504_0_, 0, 18};
constexpr Ratio ratio_504_1_[] = {{10, 0}};
constexpr ScaleEntry scale_504_1_{"atomic", "", "", ratio_504_1_, 0, 0};
constexpr const ScaleEntry* scale_504_[] = {&scale_504_0_, &scale_504_1_};
constexpr DefinitionEntry def_504_{"NMR2", 0, 1, scale_504_};
constexpr Ratio ratio_505_0_[] = {{10, 18}};
constexpr ScaleEntry scale_505_0_{"KIF2", "", "", ratio_505_0_, 0, 18};
constexpr Ratio ratio_505_1_[] = {{10, 0}};
constexpr ScaleEntry scale_505_1_{"atomic", "", "", ratio_505_1_, 0, 0};
constexpr const ScaleEntry* scale_505_[] = {&scale_505_0_, &scale_505_1_};
constexpr DefinitionEntry def_505_{"KIF2", 0, 1, scale_505_};
constexpr Ratio ratio_506_0_[] = {{10, 18}};
constexpr ScaleEntry scale_506_0_{"CDT2", "", "", ratio_506_0_, 0, 18};
constexpr Ratio ratio_506_1_[] = {{10, 0}};
constexpr ScaleEntry scale_506_1_{"atomic", "", "", ratio_506_1_, 0, 0};
constexpr const ScaleEntry* scale_506_[] = {&scale_506_0_, &scale_506_1_};
constexpr DefinitionEntry def_506_{"CDT2", 0, 1, scale_506_};
constexpr Ratio ratio_507_0_[] = {{10, 18}};
constexpr ScaleEntry scale_507_0_{"CC10", "", "", ratio_507_0_, 0, 18};
constexpr Ratio ratio_507_1_[] = {{10, 0}};
constexpr ScaleEntry scale_507_1_{"atomic", "", "", ratio_507_1_, 0, 0};
constexpr const ScaleEntry* scale_507_[] = {&scale_507_0_, &scale_507_1_};
constexpr DefinitionEntry def_507_{"CC10", 0, 1, scale_507_};
constexpr Ratio ratio_508_0_[] = {{10, 18}};
constexpr ScaleEntry scale_508_0_{"DNS2", "", "", ratio_508_0_, 0, 18};
constexpr Ratio ratio_508_1_[] = {{10, 0}};
constexpr ScaleEntry scale_508_1_{"atomic", "", "", ratio_508_1_, 0, 0};
constexpr const ScaleEntry* scale_508_[] = {&scale_508_0_, &scale_508_1_};
constexpr DefinitionEntry def_508_{"DNS2", 0, 1, scale_508_};
constexpr Ratio ratio_509_0_[] = {{10, 18}};
constexpr ScaleEntry scale_509_0_{"FUZE2", "", "", ratio_509_0_, 0, 18};
constexpr Ratio ratio_509_1_[] = {{10, 0}};
constexpr ScaleEntry scale_509_1_{"atomic", "", "", ratio_509_1_, 0, 0};
constexpr const ScaleEntry* scale_509_[] = {&scale_509_0_, &scale_509_1_};
constexpr DefinitionEntry def_509_{"FUZE2", 0, 1, scale_509_};
constexpr Ratio ratio_510_0_[] = {{10, 8}};
constexpr ScaleEntry scale_510_0_{"ECO2", "", "", ratio_510_0_, 0, 8};
constexpr Ratio ratio_510_1_[] = {{10, 0}};
constexpr ScaleEntry scale_510_1_{"atomic", "", "", ratio_510_1_, 0, 0};
constexpr const ScaleEntry* scale_510_[] = {&scale_510_0_, &scale_510_1_};
constexpr DefinitionEntry def_510_{"ECO2", 0, 1, scale_510_};
constexpr Ratio ratio_511_0_[] = {{10, 18}};
constexpr ScaleEntry scale_511_0_{"BDG2", "", "", ratio_511_0_, 0, 18};
constexpr Ratio ratio_511_1_[] = {{10, 0}};
constexpr ScaleEntry scale_511_1_{"atomic", "", "", ratio_511_1_, 0, 0};
constexpr const ScaleEntry* scale_511_[] = {&scale_511_0_, &scale_511_1_};
constexpr DefinitionEntry def_511_{"BDG2", 0, 1, scale_511_};
constexpr Ratio ratio_512_0_[] = {{10, 18}};
constexpr ScaleEntry scale_512_0_{"RSV2", "", "", ratio_512_0_, 0, 18};
constexpr Ratio ratio_512_1_[] = {{10, 0}};
constexpr ScaleEntry scale_512_1_{"atomic", "", "", ratio_512_1_, 0, 0};
constexpr const ScaleEntry* scale_512_[] = {&scale_512_0_, &scale_512_1_};
constexpr DefinitionEntry def_512_{"RSV2", 0, 1, scale_512_};
constexpr Ratio ratio_513_0_[] = {{10, 0}};
constexpr ScaleEntry scale_513_0_{"HOUSE2", "", "", ratio_513_0_, 0, 0};
constexpr const ScaleEntry* scale_513_[] = {&scale_513_0_};
constexpr DefinitionEntry def_513_{"HOUSE2", 0, 0, scale_513_};
constexpr Ratio ratio_514_0_[] = {{10, 18}};
constexpr ScaleEntry scale_514_0_{"ZOM2", "", "", ratio_514_0_, 0, 18};
constexpr Ratio ratio_514_1_[] = {{10, 0}};
constexpr ScaleEntry scale_514_1_{"atomic", "", "", ratio_514_1_, 0, 0};
constexpr const ScaleEntry* scale_514_[] = {&scale_514_0_, &scale_514_1_};
constexpr DefinitionEntry def_514_{"ZOM2", 0, 1, scale_514_};
constexpr Ratio ratio_515_0_[] = {{10, 18}};
constexpr ScaleEntry scale_515_0_{"COFI2", "", "", ratio_515_0_, 0, 18};
constexpr Ratio ratio_515_1_[] = {{10, 0}};
constexpr ScaleEntry scale_515_1_{"atomic", "", "", ratio_515_1_, 0, 0};
constexpr const ScaleEntry* scale_515_[] = {&scale_515_0_, &scale_515_1_};
constexpr DefinitionEntry def_515_{"COFI2", 0, 1, scale_515_};
constexpr Ratio ratio_516_0_[] = {{10, 18}};
constexpr ScaleEntry scale_516_0_{"OWL2", "", "", ratio_516_0_, 0, 18};
constexpr Ratio ratio_516_1_[] = {{10, 0}};
constexpr ScaleEntry scale_516_1_{"atomic", "", "", ratio_516_1_, 0, 0};
constexpr const ScaleEntry* scale_516_[] = {&scale_516_0_, &scale_516_1_};
constexpr DefinitionEntry def_516_{"OWL2", 0, 1, scale_516_};
constexpr Ratio ratio_517_0_[] = {{10, 18}};
constexpr ScaleEntry scale_517_0_{"MOONDAY2", "", "", ratio_517_0_, 0, 18};
constexpr Ratio ratio_517_1_[] = {{10, 0}};
constexpr ScaleEntry scale_517_1_{"atomic", "", "", ratio_517_1_, 0, 0};
constexpr const ScaleEntry* scale_517_[] = {&scale_517_0_, &scale_517_1_};
constexpr DefinitionEntry def_517_{"MOONDAY2", 0, 1, scale_517_};
constexpr Ratio ratio_518_0_[] = {{10, 8}};
constexpr ScaleEntry scale_518_0_{"BEST2", "", "", ratio_518_0_, 0, 8};
constexpr Ratio ratio_518_1_[] = {{10, 0}};
constexpr ScaleEntry scale_518_1_{"atomic", "", "", ratio_518_1_, 0, 0};
constexpr const ScaleEntry* scale_518_[] = {&scale_518_0_, &scale_518_1_};
constexpr DefinitionEntry def_518_{"BEST2", 0, 1, scale_518_};
constexpr Ratio ratio_519_0_[] = {{10, 18}};
constexpr ScaleEntry scale_519_0_{"COM2", "", "", ratio_519_0_, 0, 18};
constexpr Ratio ratio_519_1_[] = {{10, 0}};
constexpr ScaleEntry scale_519_1_{"atomic", "", "", ratio_519_1_, 0, 0};
constexpr const ScaleEntry* scale_519_[] = {&scale_519_0_, &scale_519_1_};
constexpr DefinitionEntry def_519_{"COM2", 0, 1, scale_519_};
constexpr Ratio ratio_520_0_[] = {{10, 18}};
constexpr ScaleEntry scale_520_0_{"ORB2", "", "", ratio_520_0_, 0, 18};
constexpr Ratio ratio_520_1_[] = {{10, 0}};
constexpr ScaleEntry scale_520_1_{"atomic", "", "", ratio_520_1_, 0, 0};
constexpr const ScaleEntry* scale_520_[] = {&scale_520_0_, &scale_520_1_};
constexpr DefinitionEntry def_520_{"ORB2", 0, 1, scale_520_};
constexpr Ratio ratio_521_0_[] = {{10, 18}};
constexpr ScaleEntry scale_521_0_{"GEAR2", "", "", ratio_521_0_, 0, 18};
constexpr Ratio ratio_521_1_[] = {{10, 0}};
constexpr ScaleEntry scale_521_1_{"atomic", "", "", ratio_521_1_, 0, 0};
constexpr const ScaleEntry* scale_521_[] = {&scale_521_0_, &scale_521_1_};
constexpr DefinitionEntry def_521_{"GEAR2", 0, 1, scale_521_};
constexpr Ratio ratio_522_0_[] = {{10, 18}};
constexpr ScaleEntry scale_522_0_{"PAR2", "", "", ratio_522_0_, 0, 18};
constexpr Ratio ratio_522_1_[] = {{10, 0}};
constexpr ScaleEntry scale_522_1_{"atomic", "", "", ratio_522_1_, 0, 0};
constexpr const ScaleEntry* scale_522_[] = {&scale_522_0_, &scale_522_1_};
constexpr DefinitionEntry def_522_{"PAR2", 0, 1, scale_522_};
constexpr Ratio ratio_523_0_[] = {{10, 18}};
constexpr ScaleEntry scale_523_0_{"USDK2", "", "", ratio_523_0_, 0, 18};
constexpr Ratio ratio_523_1_[] = {{10, 0}};
constexpr ScaleEntry scale_523_1_{"atomic", "", "", ratio_523_1_, 0, 0};
constexpr const ScaleEntry* scale_523_[] = {&scale_523_0_, &scale_523_1_};
constexpr DefinitionEntry def_523_{"USDK2", 0, 1, scale_523_};
constexpr Ratio ratio_524_0_[] = {{10, 8}};
constexpr ScaleEntry scale_524_0_{"RENZEC2", "", "", ratio_524_0_, 0, 8};
constexpr Ratio ratio_524_1_[] = {{10, 0}};
constexpr ScaleEntry scale_524_1_{"atomic", "", "", ratio_524_1_, 0, 0};
constexpr const ScaleEntry* scale_524_[] = {&scale_524_0_, &scale_524_1_};
constexpr DefinitionEntry def_524_{"RENZEC2", 0, 1, scale_524_};
constexpr Ratio ratio_525_0_[] = {{10, 18}};
constexpr ScaleEntry scale_525_0_{"AUSCM2", "", "", ratio_525_0_, 0, 18};
constexpr Ratio ratio_525_1_[] = {{10, 0}};
constexpr ScaleEntry scale_525_1_{"atomic", "", "", ratio_525_1_, 0, 0};
constexpr const ScaleEntry* scale_525_[] = {&scale_525_0_, &scale_525_1_};
constexpr DefinitionEntry def_525_{"AUSCM2", 0, 1, scale_525_};
constexpr Ratio ratio_526_0_[] = {{10, 0}};
constexpr ScaleEntry scale_526_0_{"BOMB2", "", "", ratio_526_0_, 0, 0};
constexpr const ScaleEntry* scale_526_[] = {&scale_526_0_};
constexpr DefinitionEntry def_526_{"BOMB2", 0, 0, scale_526_};
constexpr Ratio ratio_527_0_[] = {{10, 18}};
constexpr ScaleEntry scale_527_0_{"NFY2", "", "", ratio_527_0_, 0, 18};
constexpr Ratio ratio_527_1_[] = {{10, 0}};
constexpr ScaleEntry scale_527_1_{"atomic", "", "", ratio_527_1_, 0, 0};
constexpr const ScaleEntry* scale_527_[] = {&scale_527_0_, &scale_527_1_};
constexpr DefinitionEntry def_527_{"NFY2", 0, 1, scale_527_};
constexpr Ratio ratio_528_0_[] = {{10, 18}};
constexpr ScaleEntry scale_528_0_{"CHAL2", "", "", ratio_528_0_, 0, 18};
constexpr Ratio ratio_528_1_[] = {{10, 0}};
constexpr ScaleEntry scale_528_1_{"atomic", "", "", ratio_528_1_, 0, 0};
constexpr const ScaleEntry* scale_528_[] = {&scale_528_0_, &scale_528_1_};
constexpr DefinitionEntry def_528_{"CHAL2", 0, 1, scale_528_};
constexpr Ratio ratio_529_0_[] = {{10, 18}};
constexpr ScaleEntry scale_529_0_{"FACE2", "", "", ratio_529_0_, 0, 18};
constexpr Ratio ratio_529_1_[] = {{10, 0}};
constexpr ScaleEntry scale_529_1_{"atomic", "", "", ratio_529_1_, 0, 0};
constexpr const ScaleEntry* scale_529_[] = {&scale_529_0_, &scale_529_1_};
constexpr DefinitionEntry def_529_{"FACE2", 0, 1, scale_529_};
constexpr Ratio ratio_530_0_[] = {{10, 18}};
constexpr ScaleEntry scale_530_0_{"KP3R2", "", "", ratio_530_0_, 0, 18};
constexpr Ratio ratio_530_1_[] = {{10, 0}};
constexpr ScaleEntry scale_530_1_{"atomic", "", "", ratio_530_1_, 0, 0};
constexpr const ScaleEntry* scale_530_[] = {&scale_530_0_, &scale_530_1_};
constexpr DefinitionEntry def_530_{"KP3R2", 0, 1, scale_530_};
constexpr Ratio ratio_531_0_[] = {{10, 18}};
constexpr ScaleEntry scale_531_0_{"CHART2", "", "", ratio_531_0_, 0, 18};
constexpr Ratio ratio_531_1_[] = {{10, 0}};
constexpr ScaleEntry scale_531_1_{"atomic", "", "", ratio_531_1_, 0, 0};
constexpr const ScaleEntry* scale_531_[] = {&scale_531_0_, &scale_531_1_};
constexpr DefinitionEntry def_531_{"CHART2", 0, 1, scale_531_};
constexpr Ratio ratio_532_0_[] = {{10, 18}};
constexpr ScaleEntry scale_532_0_{"BID2", "", "", ratio_532_0_, 0, 18};
constexpr Ratio ratio_532_1_[] = {{10, 0}};
constexpr ScaleEntry scale_532_1_{"atomic", "", "", ratio_532_1_, 0, 0};
constexpr const ScaleEntry* scale_532_[] = {&scale_532_0_, &scale_532_1_};
constexpr DefinitionEntry def_532_{"BID2", 0, 1, scale_532_};
constexpr Ratio ratio_533_0_[] = {{10, 18}};
constexpr ScaleEntry scale_533_0_{"LEAD2", "", "", ratio_533_0_, 0, 18};
constexpr Ratio ratio_533_1_[] = {{10, 0}};
constexpr ScaleEntry scale_533_1_{"atomic", "", "", ratio_533_1_, 0, 0};
constexpr const ScaleEntry* scale_533_[] = {&scale_533_0_, &scale_533_1_};
constexpr DefinitionEntry def_533_{"LEAD2", 0, 1, scale_533_};
constexpr Ratio ratio_534_0_[] = {{10, 18}};
constexpr ScaleEntry scale_534_0_{"BNF2", "", "", ratio_534_0_, 0, 18};
constexpr Ratio ratio_534_1_[] = {{10, 0}};
constexpr ScaleEntry scale_534_1_{"atomic", "", "", ratio_534_1_, 0, 0};
constexpr const ScaleEntry* scale_534_[] = {&scale_534_0_, &scale_534_1_};
constexpr DefinitionEntry def_534_{"BNF2", 0, 1, scale_534_};
constexpr Ratio ratio_535_0_[] = {{10, 18}};
constexpr ScaleEntry scale_535_0_{"YFSI2", "", "", ratio_535_0_, 0, 18};
constexpr Ratio ratio_535_1_[] = {{10, 0}};
constexpr ScaleEntry scale_535_1_{"atomic", "", "", ratio_535_1_, 0, 0};
constexpr const ScaleEntry* scale_535_[] = {&scale_535_0_, &scale_535_1_};
constexpr DefinitionEntry def_535_{"YFSI2", 0, 1, scale_535_};
constexpr Ratio ratio_536_0_[] = {{10, 18}};
constexpr ScaleEntry scale_536_0_{"KIMCHI2", "", "", ratio_536_0_, 0, 18};
constexpr Ratio ratio_536_1_[] = {{10, 0}};
constexpr ScaleEntry scale_536_1_{"atomic", "", "", ratio_536_1_, 0, 0};
constexpr const ScaleEntry* scale_536_[] = {&scale_536_0_, &scale_536_1_};
constexpr DefinitionEntry def_536_{"KIMCHI2", 0, 1, scale_536_};
constexpr Ratio ratio_537_0_[] = {{10, 18}};
constexpr ScaleEntry scale_537_0_{"DSD2", "", "", ratio_537_0_, 0, 18};
constexpr Ratio ratio_537_1_[] = {{10, 0}};
constexpr ScaleEntry scale_537_1_{"atomic", "", "", ratio_537_1_, 0, 0};
constexpr const ScaleEntry* scale_537_[] = {&scale_537_0_, &scale_537_1_};
constexpr DefinitionEntry def_537_{"DSD2", 0, 1, scale_537_};
constexpr Ratio ratio_538_0_[] = {{10, 18}};
constexpr ScaleEntry scale_538_0_{"MYFI2", "", "", ratio_538_0_, 0, 18};
constexpr Ratio ratio_538_1_[] = {{10, 0}};
constexpr ScaleEntry scale_538_1_{"atomic", "", "", ratio_538_1_, 0, 0};
constexpr const ScaleEntry* scale_538_[] = {&scale_538_0_, &scale_538_1_};
constexpr DefinitionEntry def_538_{"MYFI2", 0, 1, scale_538_};
constexpr Ratio ratio_539_0_[] = {{10, 0}};
constexpr ScaleEntry scale_539_0_{"VNDC2", "", "", ratio_539_0_, 0, 0};
constexpr const ScaleEntry* scale_539_[] = {&scale_539_0_};
constexpr DefinitionEntry def_539_{"VNDC2", 0, 0, scale_539_};
constexpr Ratio ratio_540_0_[] = {{10, 18}};
constexpr ScaleEntry scale_540_0_{"ARCH2", "", "", ratio_540_0_, 0, 18};
constexpr Ratio ratio_540_1_[] = {{10, 0}};
constexpr ScaleEntry scale_540_1_{"atomic", "", "", ratio_540_1_, 0, 0};
constexpr const ScaleEntry* scale_540_[] = {&scale_540_0_, &scale_540_1_};
constexpr DefinitionEntry def_540_{"ARCH2", 0, 1, scale_540_};
constexpr Ratio ratio_541_0_[] = {{10, 18}};
constexpr ScaleEntry scale_541_0_{"BNT2", "", "", ratio_541_0_, 0, 18};
constexpr Ratio ratio_541_1_[] = {{10, 0}};
constexpr ScaleEntry scale_541_1_{"atomic", "", "", ratio_541_1_, 0, 0};
constexpr const ScaleEntry* scale_541_[] = {&scale_541_0_, &scale_541_1_};
constexpr DefinitionEntry def_541_{"BNT2", 0, 1, scale_541_};
constexpr Ratio ratio_542_0_[] = {{10, 18}};
constexpr ScaleEntry scale_542_0_{"RTK2", "", "", ratio_542_0_, 0, 18};
constexpr Ratio ratio_542_1_[] = {{10, 0}};
constexpr ScaleEntry scale_542_1_{"atomic", "", "", ratio_542_1_, 0, 0};
constexpr const ScaleEntry* scale_542_[] = {&scale_542_0_, &scale_542_1_};
constexpr DefinitionEntry def_542_{"RTK2", 0, 1, scale_542_};
constexpr Ratio ratio_543_0_[] = {{10, 18}};
constexpr ScaleEntry scale_543_0_{"UTO2", "", "", ratio_543_0_, 0, 18};
constexpr Ratio ratio_543_1_[] = {{10, 0}};
constexpr ScaleEntry scale_543_1_{"atomic", "", "", ratio_543_1_, 0, 0};
constexpr const ScaleEntry* scale_543_[] = {&scale_543_0_, &scale_543_1_};
constexpr DefinitionEntry def_543_{"UTO2", 0, 1, scale_543_};
constexpr Ratio ratio_544_0_[] = {{10, 18}};
constexpr ScaleEntry scale_544_0_{"XFII2", "", "", ratio_544_0_, 0, 18};
constexpr Ratio ratio_544_1_[] = {{10, 0}};
constexpr ScaleEntry scale_544_1_{"atomic", "", "", ratio_544_1_, 0, 0};
constexpr const ScaleEntry* scale_544_[] = {&scale_544_0_, &scale_544_1_};
constexpr DefinitionEntry def_544_{"XFII2", 0, 1, scale_544_};
constexpr Ratio ratio_545_0_[] = {{10, 18}};
constexpr ScaleEntry scale_545_0_{"NOOB2", "", "", ratio_545_0_, 0, 18};
constexpr Ratio ratio_545_1_[] = {{10, 0}};
constexpr ScaleEntry scale_545_1_{"atomic", "", "", ratio_545_1_, 0, 0};
constexpr const ScaleEntry* scale_545_[] = {&scale_545_0_, &scale_545_1_};
constexpr DefinitionEntry def_545_{"NOOB2", 0, 1, scale_545_};
constexpr Ratio ratio_546_0_[] = {{10, 18}};
constexpr ScaleEntry scale_546_0_{"FOR2", "", "", ratio_546_0_, 0, 18};
constexpr Ratio ratio_546_1_[] = {{10, 0}};
constexpr ScaleEntry scale_546_1_{"atomic", "", "", ratio_546_1_, 0, 0};
constexpr const ScaleEntry* scale_546_[] = {&scale_546_0_, &scale_546_1_};
constexpr DefinitionEntry def_546_{"FOR2", 0, 1, scale_546_};
constexpr Ratio ratio_547_0_[] = {{10, 18}};
constexpr ScaleEntry scale_547_0_{"SPICE2", "", "", ratio_547_0_, 0, 18};
constexpr Ratio ratio_547_1_[] = {{10, 0}};
constexpr ScaleEntry scale_547_1_{"atomic", "", "", ratio_547_1_, 0, 0};
constexpr const ScaleEntry* scale_547_[] = {&scale_547_0_, &scale_547_1_};
constexpr DefinitionEntry def_547_{"SPICE2", 0, 1, scale_547_};
constexpr Ratio ratio_548_0_[] = {{10, 18}};
constexpr ScaleEntry scale_548_0_{"NSURE2", "", "", ratio_548_0_, 0, 18};
constexpr Ratio ratio_548_1_[] = {{10, 0}};
constexpr ScaleEntry scale_548_1_{"atomic", "", "", ratio_548_1_, 0, 0};
constexpr const ScaleEntry* scale_548_[] = {&scale_548_0_, &scale_548_1_};
constexpr DefinitionEntry def_548_{"NSURE2", 0, 1, scale_548_};
constexpr Ratio ratio_549_0_[] = {{10, 18}};
constexpr ScaleEntry scale_549_0_{"APE2", "", "APE", ratio_549_0_, 0, 18};
constexpr Ratio ratio_549_1_[] = {{10, 0}};
constexpr ScaleEntry scale_549_1_{"atomic", "", "", ratio_549_1_, 0, 0};
constexpr const ScaleEntry* scale_549_[] = {&scale_549_0_, &scale_549_1_};
constexpr DefinitionEntry def_549_{"APE2", 0, 1, scale_549_};
constexpr Ratio ratio_550_0_[] = {{10, 18}};
constexpr ScaleEntry scale_550_0_{"CPR2", "", "", ratio_550_0_, 0, 18};
constexpr Ratio ratio_550_1_[] = {{10, 0}};
constexpr ScaleEntry scale_550_1_{"atomic", "", "", ratio_550_1_, 0, 0};
constexpr const ScaleEntry* scale_550_[] = {&scale_550_0_, &scale_550_1_};
constexpr DefinitionEntry def_550_{"CPR2", 0, 1, scale_550_};
constexpr Ratio ratio_551_0_[] = {{10, 18}};
constexpr ScaleEntry scale_551_0_{"DFD2", "", "", ratio_551_0_, 0, 18};
constexpr Ratio ratio_551_1_[] = {{10, 0}};
constexpr ScaleEntry scale_551_1_{"atomic", "", "", ratio_551_1_, 0, 0};
constexpr const ScaleEntry* scale_551_[] = {&scale_551_0_, &scale_551_1_};
constexpr DefinitionEntry def_551_{"DFD2", 0, 1, scale_551_};
constexpr Ratio ratio_552_0_[] = {{10, 6}};
constexpr ScaleEntry scale_552_0_{"SPN2", "", "", ratio_552_0_, 0, 6};
constexpr Ratio ratio_552_1_[] = {{10, 0}};
constexpr ScaleEntry scale_552_1_{"atomic", "", "", ratio_552_1_, 0, 0};
constexpr const ScaleEntry* scale_552_[] = {&scale_552_0_, &scale_552_1_};
constexpr DefinitionEntry def_552_{"SPN2", 0, 1, scale_552_};
constexpr Ratio ratio_553_0_[] = {{10, 18}};
constexpr ScaleEntry scale_553_0_{"MYX2", "", "", ratio_553_0_, 0, 18};
constexpr Ratio ratio_553_1_[] = {{10, 0}};
constexpr ScaleEntry scale_553_1_{"atomic", "", "", ratio_553_1_, 0, 0};
constexpr const ScaleEntry* scale_553_[] = {&scale_553_0_, &scale_553_1_};
constexpr DefinitionEntry def_553_{"MYX2", 0, 1, scale_553_};
constexpr Ratio ratio_554_0_[] = {{10, 18}};
constexpr ScaleEntry scale_554_0_{"STBU2", "", "", ratio_554_0_, 0, 18};
constexpr Ratio ratio_554_1_[] = {{10, 0}};
constexpr ScaleEntry scale_554_1_{"atomic", "", "", ratio_554_1_, 0, 0};
constexpr const ScaleEntry* scale_554_[] = {&scale_554_0_, &scale_554_1_};
constexpr DefinitionEntry def_554_{"STBU2", 0, 1, scale_554_};
constexpr Ratio ratio_555_0_[] = {{10, 18}};
constexpr ScaleEntry scale_555_0_{"DSS2", "", "", ratio_555_0_, 0, 18};
constexpr Ratio ratio_555_1_[] = {{10, 0}};
constexpr ScaleEntry scale_555_1_{"atomic", "", "", ratio_555_1_, 0, 0};
constexpr const ScaleEntry* scale_555_[] = {&scale_555_0_, &scale_555_1_};
constexpr DefinitionEntry def_555_{"DSS2", 0, 1, scale_555_};
constexpr Ratio ratio_556_0_[] = {{10, 18}};
constexpr ScaleEntry scale_556_0_{"LION2", "", "", ratio_556_0_, 0, 18};
constexpr Ratio ratio_556_1_[] = {{10, 0}};
constexpr ScaleEntry scale_556_1_{"atomic", "", "", ratio_556_1_, 0, 0};
constexpr const ScaleEntry* scale_556_[] = {&scale_556_0_, &scale_556_1_};
constexpr DefinitionEntry def_556_{"LION2", 0, 1, scale_556_};
constexpr Ratio ratio_557_0_[] = {{10, 6}};
constexpr ScaleEntry scale_557_0_{"WCCX2", "", "", ratio_557_0_, 0, 6};
constexpr Ratio ratio_557_1_[] = {{10, 0}};
constexpr ScaleEntry scale_557_1_{"atomic", "", "", ratio_557_1_, 0, 0};
constexpr const ScaleEntry* scale_557_[] = {&scale_557_0_, &scale_557_1_};
constexpr DefinitionEntry def_557_{"WCCX2", 0, 1, scale_557_};
constexpr Ratio ratio_558_0_[] = {{10, 18}};
constexpr ScaleEntry scale_558_0_{"MCP2", "", "", ratio_558_0_, 0, 18};
constexpr Ratio ratio_558_1_[] = {{10, 0}};
constexpr ScaleEntry scale_558_1_{"atomic", "", "", ratio_558_1_, 0, 0};
constexpr const ScaleEntry* scale_558_[] = {&scale_558_0_, &scale_558_1_};
constexpr DefinitionEntry def_558_{"MCP2", 0, 1, scale_558_};
constexpr Ratio ratio_559_0_[] = {{10, 18}};
constexpr ScaleEntry scale_559_0_{"OVR2", "", "", ratio_559_0_, 0, 18};
constexpr Ratio ratio_559_1_[] = {{10, 0}};
constexpr ScaleEntry scale_559_1_{"atomic", "", "", ratio_559_1_, 0, 0};
constexpr const ScaleEntry* scale_559_[] = {&scale_559_0_, &scale_559_1_};
constexpr DefinitionEntry def_559_{"OVR2", 0, 1, scale_559_};
constexpr Ratio ratio_560_0_[] = {{10, 18}};
constexpr ScaleEntry scale_560_0_{"JEM2", "", "", ratio_560_0_, 0, 18};
constexpr Ratio ratio_560_1_[] = {{10, 0}};
constexpr ScaleEntry scale_560_1_{"atomic", "", "", ratio_560_1_, 0, 0};
constexpr const ScaleEntry* scale_560_[] = {&scale_560_0_, &scale_560_1_};
constexpr DefinitionEntry def_560_{"JEM2", 0, 1, scale_560_};
constexpr Ratio ratio_561_0_[] = {{10, 18}};
constexpr ScaleEntry scale_561_0_{"JNB2", "", "", ratio_561_0_, 0, 18};
constexpr Ratio ratio_561_1_[] = {{10, 0}};
constexpr ScaleEntry scale_561_1_{"atomic", "", "", ratio_561_1_, 0, 0};
constexpr const ScaleEntry* scale_561_[] = {&scale_561_0_, &scale_561_1_};
constexpr DefinitionEntry def_561_{"JNB2", 0, 1, scale_561_};
constexpr Ratio ratio_562_0_[] = {{10, 18}};
constexpr ScaleEntry scale_562_0_{"BANANA2", "", "", ratio_562_0_, 0, 18};
constexpr Ratio ratio_562_1_[] = {{10, 0}};
constexpr ScaleEntry scale_562_1_{"atomic", "", "", ratio_562_1_, 0, 0};
constexpr const ScaleEntry* scale_562_[] = {&scale_562_0_, &scale_562_1_};
constexpr DefinitionEntry def_562_{"BANANA2", 0, 1, scale_562_};
constexpr Ratio ratio_563_0_[] = {{10, 18}};
constexpr ScaleEntry scale_563_0_{"DIS2", "", "", ratio_563_0_, 0, 18};
constexpr Ratio ratio_563_1_[] = {{10, 0}};
constexpr ScaleEntry scale_563_1_{"atomic", "", "", ratio_563_1_, 0, 0};
constexpr const ScaleEntry* scale_563_[] = {&scale_563_0_, &scale_563_1_};
constexpr DefinitionEntry def_563_{"DIS2", 0, 1, scale_563_};
constexpr Ratio ratio_564_0_[] = {{10, 18}};
constexpr ScaleEntry scale_564_0_{"REP2", "", "", ratio_564_0_, 0, 18};
constexpr Ratio ratio_564_1_[] = {{10, 0}};
constexpr ScaleEntry scale_564_1_{"atomic", "", "", ratio_564_1_, 0, 0};
constexpr const ScaleEntry* scale_564_[] = {&scale_564_0_, &scale_564_1_};
constexpr DefinitionEntry def_564_{"REP2", 0, 1, scale_564_};
constexpr Ratio ratio_565_0_[] = {{10, 18}};
constexpr ScaleEntry scale_565_0_{"SMOL2", "", "", ratio_565_0_, 0, 18};
constexpr Ratio ratio_565_1_[] = {{10, 0}};
constexpr ScaleEntry scale_565_1_{"atomic", "", "", ratio_565_1_, 0, 0};
constexpr const ScaleEntry* scale_565_[] = {&scale_565_0_, &scale_565_1_};
constexpr DefinitionEntry def_565_{"SMOL2", 0, 1, scale_565_};
constexpr Ratio ratio_566_0_[] = {{10, 6}};
constexpr ScaleEntry scale_566_0_{"CLV2", "", "", ratio_566_0_, 0, 6};
constexpr Ratio ratio_566_1_[] = {{10, 0}};
constexpr ScaleEntry scale_566_1_{"atomic", "", "", ratio_566_1_, 0, 0};
constexpr const ScaleEntry* scale_566_[] = {&scale_566_0_, &scale_566_1_};
constexpr DefinitionEntry def_566_{"CLV2", 0, 1, scale_566_};
constexpr Ratio ratio_567_0_[] = {{10, 18}};
constexpr ScaleEntry scale_567_0_{"STV2", "", "", ratio_567_0_, 0, 18};
constexpr Ratio ratio_567_1_[] = {{10, 0}};
constexpr ScaleEntry scale_567_1_{"atomic", "", "", ratio_567_1_, 0, 0};
constexpr const ScaleEntry* scale_567_[] = {&scale_567_0_, &scale_567_1_};
constexpr DefinitionEntry def_567_{"STV2", 0, 1, scale_567_};
constexpr Ratio ratio_568_0_[] = {{10, 18}};
constexpr ScaleEntry scale_568_0_{"UNN2", "", "", ratio_568_0_, 0, 18};
constexpr Ratio ratio_568_1_[] = {{10, 0}};
constexpr ScaleEntry scale_568_1_{"atomic", "", "", ratio_568_1_, 0, 0};
constexpr const ScaleEntry* scale_568_[] = {&scale_568_0_, &scale_568_1_};
constexpr DefinitionEntry def_568_{"UNN2", 0, 1, scale_568_};
constexpr Ratio ratio_569_0_[] = {{10, 8}};
constexpr ScaleEntry scale_569_0_{"COC2", "", "", ratio_569_0_, 0, 8};
constexpr Ratio ratio_569_1_[] = {{10, 0}};
constexpr ScaleEntry scale_569_1_{"atomic", "", "", ratio_569_1_, 0, 0};
constexpr const ScaleEntry* scale_569_[] = {&scale_569_0_, &scale_569_1_};
constexpr DefinitionEntry def_569_{"COC2", 0, 1, scale_569_};
constexpr Ratio ratio_570_0_[] = {{10, 18}};
constexpr ScaleEntry scale_570_0_{"DREP2", "", "", ratio_570_0_, 0, 18};
constexpr Ratio ratio_570_1_[] = {{10, 0}};
constexpr ScaleEntry scale_570_1_{"atomic", "", "", ratio_570_1_, 0, 0};
constexpr const ScaleEntry* scale_570_[] = {&scale_570_0_, &scale_570_1_};
constexpr DefinitionEntry def_570_{"DREP2", 0, 1, scale_570_};
constexpr Ratio ratio_571_0_[] = {{10, 18}};
constexpr ScaleEntry scale_571_0_{"DRK2", "", "", ratio_571_0_, 0, 18};
constexpr Ratio ratio_571_1_[] = {{10, 0}};
constexpr ScaleEntry scale_571_1_{"atomic", "", "", ratio_571_1_, 0, 0};
constexpr const ScaleEntry* scale_571_[] = {&scale_571_0_, &scale_571_1_};
constexpr DefinitionEntry def_571_{"DRK2", 0, 1, scale_571_};
constexpr Ratio ratio_572_0_[] = {{10, 18}};
constexpr ScaleEntry scale_572_0_{"MORC2", "", "", ratio_572_0_, 0, 18};
constexpr Ratio ratio_572_1_[] = {{10, 0}};
constexpr ScaleEntry scale_572_1_{"atomic", "", "", ratio_572_1_, 0, 0};
constexpr const ScaleEntry* scale_572_[] = {&scale_572_0_, &scale_572_1_};
constexpr DefinitionEntry def_572_{"MORC2", 0, 1, scale_572_};
constexpr Ratio ratio_573_0_[] = {{10, 9}};
constexpr ScaleEntry scale_573_0_{"DRIP2", "", "", ratio_573_0_, 0, 9};
constexpr Ratio ratio_573_1_[] = {{10, 0}};
constexpr ScaleEntry scale_573_1_{"atomic", "", "", ratio_573_1_, 0, 0};
constexpr const ScaleEntry* scale_573_[] = {&scale_573_0_, &scale_573_1_};
constexpr DefinitionEntry def_573_{"DRIP2", 0, 1, scale_573_};
constexpr Ratio ratio_574_0_[] = {{10, 18}};
constexpr ScaleEntry scale_574_0_{"TRZ2", "", "", ratio_574_0_, 0, 18};
constexpr Ratio ratio_574_1_[] = {{10, 0}};
constexpr ScaleEntry scale_574_1_{"atomic", "", "", ratio_574_1_, 0, 0};
constexpr const ScaleEntry* scale_574_[] = {&scale_574_0_, &scale_574_1_};
constexpr DefinitionEntry def_574_{"TRZ2", 0, 1, scale_574_};
constexpr Ratio ratio_575_0_[] = {{10, 18}};
constexpr ScaleEntry scale_575_0_{"ETH3L2", "", "", ratio_575_0_, 0, 18};
constexpr Ratio ratio_575_1_[] = {{10, 0}};
constexpr ScaleEntry scale_575_1_{"atomic", "", "", ratio_575_1_, 0, 0};
constexpr const ScaleEntry* scale_575_[] = {&scale_575_0_, &scale_575_1_};
constexpr DefinitionEntry def_575_{"ETH3L2", 0, 1, scale_575_};
constexpr Ratio ratio_576_0_[] = {{10, 18}};
constexpr ScaleEntry scale_576_0_{"FACT2", "", "", ratio_576_0_, 0, 18};
constexpr Ratio ratio_576_1_[] = {{10, 0}};
constexpr ScaleEntry scale_576_1_{"atomic", "", "", ratio_576_1_, 0, 0};
constexpr const ScaleEntry* scale_576_[] = {&scale_576_0_, &scale_576_1_};
constexpr DefinitionEntry def_576_{"FACT2", 0, 1, scale_576_};
constexpr Ratio ratio_577_0_[] = {{10, 18}};
constexpr ScaleEntry scale_577_0_{"SOCKS2", "", "", ratio_577_0_, 0, 18};
constexpr Ratio ratio_577_1_[] = {{10, 0}};
constexpr ScaleEntry scale_577_1_{"atomic", "", "", ratio_577_1_, 0, 0};
constexpr const ScaleEntry* scale_577_[] = {&scale_577_0_, &scale_577_1_};
constexpr DefinitionEntry def_577_{"SOCKS2", 0, 1, scale_577_};
constexpr Ratio ratio_578_0_[] = {{10, 18}};
constexpr ScaleEntry scale_578_0_{"BFR2", "", "", ratio_578_0_, 0, 18};
constexpr Ratio ratio_578_1_[] = {{10, 0}};
constexpr ScaleEntry scale_578_1_{"atomic", "", "", ratio_578_1_, 0, 0};
constexpr const ScaleEntry* scale_578_[] = {&scale_578_0_, &scale_578_1_};
constexpr DefinitionEntry def_578_{"BFR2", 0, 1, scale_578_};
constexpr Ratio ratio_579_0_[] = {{10, 18}};
constexpr ScaleEntry scale_579_0_{"NUG2", "", "", ratio_579_0_, 0, 18};
constexpr Ratio ratio_579_1_[] = {{10, 0}};
constexpr ScaleEntry scale_579_1_{"atomic", "", "", ratio_579_1_, 0, 0};
constexpr const ScaleEntry* scale_579_[] = {&scale_579_0_, &scale_579_1_};
constexpr DefinitionEntry def_579_{"NUG2", 0, 1, scale_579_};
constexpr Ratio ratio_580_0_[] = {{10, 18}};
constexpr ScaleEntry scale_580_0_{"QBX2", "", "", ratio_580_0_, 0, 18};
constexpr Ratio ratio_580_1_[] = {{10, 0}};
constexpr ScaleEntry scale_580_1_{"atomic", "", "", ratio_580_1_, 0, 0};
constexpr const ScaleEntry* scale_580_[] = {&scale_580_0_, &scale_580_1_};
constexpr DefinitionEntry def_580_{"QBX2", 0, 1, scale_580_};
constexpr Ratio ratio_581_0_[] = {{10, 18}};
constexpr ScaleEntry scale_581_0_{"SNGJ2", "", "", ratio_581_0_, 0, 18};
constexpr Ratio ratio_581_1_[] = {{10, 0}};
constexpr ScaleEntry scale_581_1_{"atomic", "", "", ratio_581_1_, 0, 0};
constexpr const ScaleEntry* scale_581_[] = {&scale_581_0_, &scale_581_1_};
constexpr DefinitionEntry def_581_{"SNGJ2", 0, 1, scale_581_};
constexpr Ratio ratio_582_0_[] = {{10, 18}};
constexpr ScaleEntry scale_582_0_{"KTLYO2", "", "", ratio_582_0_, 0, 18};
constexpr Ratio ratio_582_1_[] = {{10, 0}};
constexpr ScaleEntry scale_582_1_{"atomic", "", "", ratio_582_1_, 0, 0};
constexpr const ScaleEntry* scale_582_[] = {&scale_582_0_, &scale_582_1_};
constexpr DefinitionEntry def_582_{"KTLYO2", 0, 1, scale_582_};
constexpr Ratio ratio_583_0_[] = {{10, 18}};
constexpr ScaleEntry scale_583_0_{"CAVO2", "", "", ratio_583_0_, 0, 18};
constexpr Ratio ratio_583_1_[] = {{10, 0}};
constexpr ScaleEntry scale_583_1_{"atomic", "", "", ratio_583_1_, 0, 0};
constexpr const ScaleEntry* scale_583_[] = {&scale_583_0_, &scale_583_1_};
constexpr DefinitionEntry def_583_{"CAVO2", 0, 1, scale_583_};
constexpr Ratio ratio_584_0_[] = {{10, 18}};
constexpr ScaleEntry scale_584_0_{"SAFE2", "", "", ratio_584_0_, 0, 18};
constexpr Ratio ratio_584_1_[] = {{10, 0}};
constexpr ScaleEntry scale_584_1_{"atomic", "", "", ratio_584_1_, 0, 0};
constexpr const ScaleEntry* scale_584_[] = {&scale_584_0_, &scale_584_1_};
constexpr DefinitionEntry def_584_{"SAFE2", 0, 1, scale_584_};
constexpr Ratio ratio_585_0_[] = {{10, 18}};
constexpr ScaleEntry scale_585_0_{"RDN2", "", "", ratio_585_0_, 0, 18};
constexpr Ratio ratio_585_1_[] = {{10, 0}};
constexpr ScaleEntry scale_585_1_{"atomic", "", "", ratio_585_1_, 0, 0};
constexpr const ScaleEntry* scale_585_[] = {&scale_585_0_, &scale_585_1_};
constexpr DefinitionEntry def_585_{"RDN2", 0, 1, scale_585_};
constexpr Ratio ratio_586_0_[] = {{10, 18}};
constexpr ScaleEntry scale_586_0_{"UNIUSD2", "", "", ratio_586_0_, 0, 18};
constexpr Ratio ratio_586_1_[] = {{10, 0}};
constexpr ScaleEntry scale_586_1_{"atomic", "", "", ratio_586_1_, 0, 0};
constexpr const ScaleEntry* scale_586_[] = {&scale_586_0_, &scale_586_1_};
constexpr DefinitionEntry def_586_{"UNIUSD2", 0, 1, scale_586_};
constexpr Ratio ratio_587_0_[] = {{10, 18}};
constexpr ScaleEntry scale_587_0_{"SBX2", "", "", ratio_587_0_, 0, 18};
constexpr Ratio ratio_587_1_[] = {{10, 0}};
constexpr ScaleEntry scale_587_1_{"atomic", "", "", ratio_587_1_, 0, 0};
constexpr const ScaleEntry* scale_587_[] = {&scale_587_0_, &scale_587_1_};
constexpr DefinitionEntry def_587_{"SBX2", 0, 1, scale_587_};
constexpr Ratio ratio_588_0_[] = {{10, 18}};
constexpr ScaleEntry scale_588_0_{"BFX2", "", "", ratio_588_0_, 0, 18};
constexpr Ratio ratio_588_1_[] = {{10, 0}};
constexpr ScaleEntry scale_588_1_{"atomic", "", "", ratio_588_1_, 0, 0};
constexpr const ScaleEntry* scale_588_[] = {&scale_588_0_, &scale_588_1_};
constexpr DefinitionEntry def_588_{"BFX2", 0, 1, scale_588_};
constexpr Ratio ratio_589_0_[] = {{10, 18}};
constexpr ScaleEntry scale_589_0_{"WVG2", "", "", ratio_589_0_, 0, 18};
constexpr Ratio ratio_589_1_[] = {{10, 0}};
constexpr ScaleEntry scale_589_1_{"atomic", "", "", ratio_589_1_, 0, 0};
constexpr const ScaleEntry* scale_589_[] = {&scale_589_0_, &scale_589_1_};
constexpr DefinitionEntry def_589_{"WVG2", 0, 1, scale_589_};
constexpr Ratio ratio_590_0_[] = {{10, 5}};
constexpr ScaleEntry scale_590_0_{"UNITS2", "", "", ratio_590_0_, 0, 5};
constexpr Ratio ratio_590_1_[] = {{10, 0}};
constexpr ScaleEntry scale_590_1_{"atomic", "", "", ratio_590_1_, 0, 0};
constexpr const ScaleEntry* scale_590_[] = {&scale_590_0_, &scale_590_1_};
constexpr DefinitionEntry def_590_{"UNITS2", 0, 1, scale_590_};
constexpr Ratio ratio_591_0_[] = {{10, 18}};
constexpr ScaleEntry scale_591_0_{"BID3", "", "", ratio_591_0_, 0, 18};
constexpr Ratio ratio_591_1_[] = {{10, 0}};
constexpr ScaleEntry scale_591_1_{"atomic", "", "", ratio_591_1_, 0, 0};
constexpr const ScaleEntry* scale_591_[] = {&scale_591_0_, &scale_591_1_};
constexpr DefinitionEntry def_591_{"BID3", 0, 1, scale_591_};
constexpr Ratio ratio_592_0_[] = {{10, 18}};
constexpr ScaleEntry scale_592_0_{"PKT2", "", "", ratio_592_0_, 0, 18};
constexpr Ratio ratio_592_1_[] = {{10, 0}};
constexpr ScaleEntry scale_592_1_{"atomic", "", "", ratio_592_1_, 0, 0};
constexpr const ScaleEntry* scale_592_[] = {&scale_592_0_, &scale_592_1_};
constexpr DefinitionEntry def_592_{"PKT2", 0, 1, scale_592_};
constexpr Ratio ratio_593_0_[] = {{10, 18}};
constexpr ScaleEntry scale_593_0_{"MOONS2", "", "", ratio_593_0_, 0, 18};
constexpr Ratio ratio_593_1_[] = {{10, 0}};
constexpr ScaleEntry scale_593_1_{"atomic", "", "", ratio_593_1_, 0, 0};
constexpr const ScaleEntry* scale_593_[] = {&scale_593_0_, &scale_593_1_};
constexpr DefinitionEntry def_593_{"MOONS2", 0, 1, scale_593_};
constexpr Ratio ratio_594_0_[] = {{10, 18}};
constexpr ScaleEntry scale_594_0_{"SXAU2", "", "", ratio_594_0_, 0, 18};
constexpr Ratio ratio_594_1_[] = {{10, 0}};
constexpr ScaleEntry scale_594_1_{"atomic", "", "", ratio_594_1_, 0, 0};
constexpr const ScaleEntry* scale_594_[] = {&scale_594_0_, &scale_594_1_};
constexpr DefinitionEntry def_594_{"SXAU2", 0, 1, scale_594_};
constexpr Ratio ratio_595_0_[] = {{10, 18}};
constexpr ScaleEntry scale_595_0_{"QUN2", "", "", ratio_595_0_, 0, 18};
constexpr Ratio ratio_595_1_[] = {{10, 0}};
constexpr ScaleEntry scale_595_1_{"atomic", "", "", ratio_595_1_, 0, 0};
constexpr const ScaleEntry* scale_595_[] = {&scale_595_0_, &scale_595_1_};
constexpr DefinitionEntry def_595_{"QUN2", 0, 1, scale_595_};
constexpr Ratio ratio_596_0_[] = {{10, 18}};
constexpr ScaleEntry scale_596_0_{"UBOMB2", "", "", ratio_596_0_, 0, 18};
constexpr Ratio ratio_596_1_[] = {{10, 0}};
constexpr ScaleEntry scale_596_1_{"atomic", "", "", ratio_596_1_, 0, 0};
constexpr const ScaleEntry* scale_596_[] = {&scale_596_0_, &scale_596_1_};
constexpr DefinitionEntry def_596_{"UBOMB2", 0, 1, scale_596_};
constexpr Ratio ratio_597_0_[] = {{10, 18}};
constexpr ScaleEntry scale_597_0_{"FUD2", "", "", ratio_597_0_, 0, 18};
constexpr Ratio ratio_597_1_[] = {{10, 0}};
constexpr ScaleEntry scale_597_1_{"atomic", "", "", ratio_597_1_, 0, 0};
constexpr const ScaleEntry* scale_597_[] = {&scale_597_0_, &scale_597_1_};
constexpr DefinitionEntry def_597_{"FUD2", 0, 1, scale_597_};
constexpr Ratio ratio_598_0_[] = {{10, 8}};
constexpr ScaleEntry scale_598_0_{"BSOV2", "", "", ratio_598_0_, 0, 8};
constexpr Ratio ratio_598_1_[] = {{10, 0}};
constexpr ScaleEntry scale_598_1_{"atomic", "", "", ratio_598_1_, 0, 0};
constexpr const ScaleEntry* scale_598_[] = {&scale_598_0_, &scale_598_1_};
constexpr DefinitionEntry def_598_{"BSOV2", 0, 1, scale_598_};
constexpr Ratio ratio_599_0_[] = {{10, 8}};
constexpr ScaleEntry scale_599_0_{"CORX2", "", "", ratio_599_0_, 0, 8};
constexpr Ratio ratio_599_1_[] = {{10, 0}};
constexpr ScaleEntry scale_599_1_{"atomic", "", "", ratio_599_1_, 0, 0};
constexpr const ScaleEntry* scale_599_[] = {&scale_599_0_, &scale_599_1_};
constexpr DefinitionEntry def_599_{"CORX2", 0, 1, scale_599_};
constexpr Ratio ratio_600_0_[] = {{10, 18}};
constexpr ScaleEntry scale_600_0_{"YFT2", "", "", ratio_600_0_, 0, 18};
constexpr Ratio ratio_600_1_[] = {{10, 0}};
constexpr ScaleEntry scale_600_1_{"atomic", "", "", ratio_600_1_, 0, 0};
constexpr const ScaleEntry* scale_600_[] = {&scale_600_0_, &scale_600_1_};
constexpr DefinitionEntry def_600_{"YFT2", 0, 1, scale_600_};
constexpr Ratio ratio_601_0_[] = {{10, 18}};
constexpr ScaleEntry scale_601_0_{"DEXT2", "", "", ratio_601_0_, 0, 18};
constexpr Ratio ratio_601_1_[] = {{10, 0}};
constexpr ScaleEntry scale_601_1_{"atomic", "", "", ratio_601_1_, 0, 0};
constexpr const ScaleEntry* scale_601_[] = {&scale_601_0_, &scale_601_1_};
constexpr DefinitionEntry def_601_{"DEXT2", 0, 1, scale_601_};
constexpr Ratio ratio_602_0_[] = {{10, 18}};
constexpr ScaleEntry scale_602_0_{"MBBASED2", "", "", ratio_602_0_, 0, 18};
constexpr Ratio ratio_602_1_[] = {{10, 0}};
constexpr ScaleEntry scale_602_1_{"atomic", "", "", ratio_602_1_, 0, 0};
constexpr const ScaleEntry* scale_602_[] = {&scale_602_0_, &scale_602_1_};
constexpr DefinitionEntry def_602_{"MBBASED2", 0, 1, scale_602_};
constexpr Ratio ratio_603_0_[] = {{10, 18}};
constexpr ScaleEntry scale_603_0_{"DGVC2", "", "", ratio_603_0_, 0, 18};
constexpr Ratio ratio_603_1_[] = {{10, 0}};
constexpr ScaleEntry scale_603_1_{"atomic", "", "", ratio_603_1_, 0, 0};
constexpr const ScaleEntry* scale_603_[] = {&scale_603_0_, &scale_603_1_};
constexpr DefinitionEntry def_603_{"DGVC2", 0, 1, scale_603_};
constexpr Ratio ratio_604_0_[] = {{10, 18}};
constexpr ScaleEntry scale_604_0_{"C20", "", "", ratio_604_0_, 0, 18};
constexpr Ratio ratio_604_1_[] = {{10, 0}};
constexpr ScaleEntry scale_604_1_{"atomic", "", "", ratio_604_1_, 0, 0};
constexpr const ScaleEntry* scale_604_[] = {&scale_604_0_, &scale_604_1_};
constexpr DefinitionEntry def_604_{"C20", 0, 1, scale_604_};
constexpr Ratio ratio_605_0_[] = {{10, 4}};
constexpr ScaleEntry scale_605_0_{"AST2", "", "", ratio_605_0_, 0, 4};
constexpr Ratio ratio_605_1_[] = {{10, 0}};
constexpr ScaleEntry scale_605_1_{"atomic", "", "", ratio_605_1_, 0, 0};
constexpr const ScaleEntry* scale_605_[] = {&scale_605_0_, &scale_605_1_};
constexpr DefinitionEntry def_605_{"AST2", 0, 1, scale_605_};
constexpr Ratio ratio_606_0_[] = {{10, 18}};
constexpr ScaleEntry scale_606_0_{"MAKI2", "", "", ratio_606_0_, 0, 18};
constexpr Ratio ratio_606_1_[] = {{10, 0}};
constexpr ScaleEntry scale_606_1_{"atomic", "", "", ratio_606_1_, 0, 0};
constexpr const ScaleEntry* scale_606_[] = {&scale_606_0_, &scale_606_1_};
constexpr DefinitionEntry def_606_{"MAKI2", 0, 1, scale_606_};
constexpr Ratio ratio_607_0_[] = {{10, 18}};
constexpr ScaleEntry scale_607_0_{"MONA2", "", "", ratio_607_0_, 0, 18};
constexpr Ratio ratio_607_1_[] = {{10, 0}};
constexpr ScaleEntry scale_607_1_{"atomic", "", "", ratio_607_1_, 0, 0};
constexpr const ScaleEntry* scale_607_[] = {&scale_607_0_, &scale_607_1_};
constexpr DefinitionEntry def_607_{"MONA2", 0, 1, scale_607_};
constexpr Ratio ratio_608_0_[] = {{10, 18}};
constexpr ScaleEntry scale_608_0_{"ALEPH2", "", "", ratio_608_0_, 0, 18};
constexpr Ratio ratio_608_1_[] = {{10, 0}};
constexpr ScaleEntry scale_608_1_{"atomic", "", "", ratio_608_1_, 0, 0};
constexpr const ScaleEntry* scale_608_[] = {&scale_608_0_, &scale_608_1_};
constexpr DefinitionEntry def_608_{"ALEPH2", 0, 1, scale_608_};
constexpr Ratio ratio_609_0_[] = {{10, 18}};
constexpr ScaleEntry scale_609_0_{"EL2", "", "", ratio_609_0_, 0, 18};
constexpr Ratio ratio_609_1_[] = {{10, 0}};
constexpr ScaleEntry scale_609_1_{"atomic", "", "", ratio_609_1_, 0, 0};
constexpr const ScaleEntry* scale_609_[] = {&scale_609_0_, &scale_609_1_};
constexpr DefinitionEntry def_609_{"EL2", 0, 1, scale_609_};
constexpr Ratio ratio_610_0_[] = {{10, 18}};
constexpr ScaleEntry scale_610_0_{"BIFI2", "", "", ratio_610_0_, 0, 18};
constexpr Ratio ratio_610_1_[] = {{10, 0}};
constexpr ScaleEntry scale_610_1_{"atomic", "", "", ratio_610_1_, 0, 0};
constexpr const ScaleEntry* scale_610_[] = {&scale_610_0_, &scale_610_1_};
constexpr DefinitionEntry def_610_{"BIFI2", 0, 1, scale_610_};
constexpr Ratio ratio_611_0_[] = {{10, 18}};
constexpr ScaleEntry scale_611_0_{"WAND2", "", "", ratio_611_0_, 0, 18};
constexpr Ratio ratio_611_1_[] = {{10, 0}};
constexpr ScaleEntry scale_611_1_{"atomic", "", "", ratio_611_1_, 0, 0};
constexpr const ScaleEntry* scale_611_[] = {&scale_611_0_, &scale_611_1_};
constexpr DefinitionEntry def_611_{"WAND2", 0, 1, scale_611_};
constexpr Ratio ratio_612_0_[] = {{10, 4}};
constexpr ScaleEntry scale_612_0_{"SNTR2", "", "", ratio_612_0_, 0, 4};
constexpr Ratio ratio_612_1_[] = {{10, 0}};
constexpr ScaleEntry scale_612_1_{"atomic", "", "", ratio_612_1_, 0, 0};
constexpr const ScaleEntry* scale_612_[] = {&scale_612_0_, &scale_612_1_};
constexpr DefinitionEntry def_612_{"SNTR2", 0, 1, scale_612_};
constexpr Ratio ratio_613_0_[] = {{10, 18}};
constexpr ScaleEntry scale_613_0_{"SST2", "", "", ratio_613_0_, 0, 18};
constexpr Ratio ratio_613_1_[] = {{10, 0}};
constexpr ScaleEntry scale_613_1_{"atomic", "", "", ratio_613_1_, 0, 0};
constexpr const ScaleEntry* scale_613_[] = {&scale_613_0_, &scale_613_1_};
constexpr DefinitionEntry def_613_{"SST2", 0, 1, scale_613_};
constexpr Ratio ratio_614_0_[] = {{10, 18}};
constexpr ScaleEntry scale_614_0_{"YFL2", "", "", ratio_614_0_, 0, 18};
constexpr Ratio ratio_614_1_[] = {{10, 0}};
constexpr ScaleEntry scale_614_1_{"atomic", "", "", ratio_614_1_, 0, 0};
constexpr const ScaleEntry* scale_614_[] = {&scale_614_0_, &scale_614_1_};
constexpr DefinitionEntry def_614_{"YFL2", 0, 1, scale_614_};
constexpr Ratio ratio_615_0_[] = {{10, 18}};
constexpr ScaleEntry scale_615_0_{"XBP2", "", "", ratio_615_0_, 0, 18};
constexpr Ratio ratio_615_1_[] = {{10, 0}};
constexpr ScaleEntry scale_615_1_{"atomic", "", "", ratio_615_1_, 0, 0};
constexpr const ScaleEntry* scale_615_[] = {&scale_615_0_, &scale_615_1_};
constexpr DefinitionEntry def_615_{"XBP2", 0, 1, scale_615_};
constexpr Ratio ratio_616_0_[] = {{10, 18}};
constexpr ScaleEntry scale_616_0_{"VALOR2", "", "", ratio_616_0_, 0, 18};
constexpr Ratio ratio_616_1_[] = {{10, 0}};
constexpr ScaleEntry scale_616_1_{"atomic", "", "", ratio_616_1_, 0, 0};
constexpr const ScaleEntry* scale_616_[] = {&scale_616_0_, &scale_616_1_};
constexpr DefinitionEntry def_616_{"VALOR2", 0, 1, scale_616_};
constexpr Ratio ratio_617_0_[] = {{10, 18}};
constexpr ScaleEntry scale_617_0_{"EMTR2", "", "", ratio_617_0_, 0, 18};
constexpr Ratio ratio_617_1_[] = {{10, 0}};
constexpr ScaleEntry scale_617_1_{"atomic", "", "", ratio_617_1_, 0, 0};
constexpr const ScaleEntry* scale_617_[] = {&scale_617_0_, &scale_617_1_};
constexpr DefinitionEntry def_617_{"EMTR2", 0, 1, scale_617_};
constexpr Ratio ratio_618_0_[] = {{10, 18}};
constexpr ScaleEntry scale_618_0_{"MOBI2", "", "", ratio_618_0_, 0, 18};
constexpr Ratio ratio_618_1_[] = {{10, 0}};
constexpr ScaleEntry scale_618_1_{"atomic", "", "", ratio_618_1_, 0, 0};
constexpr const ScaleEntry* scale_618_[] = {&scale_618_0_, &scale_618_1_};
constexpr DefinitionEntry def_618_{"MOBI2", 0, 1, scale_618_};
constexpr Ratio ratio_619_0_[] = {{10, 18}};
constexpr ScaleEntry scale_619_0_{"OWL3", "", "", ratio_619_0_, 0, 18};
constexpr Ratio ratio_619_1_[] = {{10, 0}};
constexpr ScaleEntry scale_619_1_{"atomic", "", "", ratio_619_1_, 0, 0};
constexpr const ScaleEntry* scale_619_[] = {&scale_619_0_, &scale_619_1_};
constexpr DefinitionEntry def_619_{"OWL3", 0, 1, scale_619_};
constexpr Ratio ratio_620_0_[] = {{10, 18}};
constexpr ScaleEntry scale_620_0_{"OUSD2", "", "", ratio_620_0_, 0, 18};
constexpr Ratio ratio_620_1_[] = {{10, 0}};
constexpr ScaleEntry scale_620_1_{"atomic", "", "", ratio_620_1_, 0, 0};
constexpr const ScaleEntry* scale_620_[] = {&scale_620_0_, &scale_620_1_};
constexpr DefinitionEntry def_620_{"OUSD2", 0, 1, scale_620_};
constexpr Ratio ratio_621_0_[] = {{10, 18}};
constexpr ScaleEntry scale_621_0_{"TONE2", "", "", ratio_621_0_, 0, 18};
constexpr Ratio ratio_621_1_[] = {{10, 0}};
constexpr ScaleEntry scale_621_1_{"atomic", "", "", ratio_621_1_, 0, 0};
constexpr const ScaleEntry* scale_621_[] = {&scale_621_0_, &scale_621_1_};
constexpr DefinitionEntry def_621_{"TONE2", 0, 1, scale_621_};
constexpr Ratio ratio_622_0_[] = {{10, 18}};
constexpr ScaleEntry scale_622_0_{"USDFL2", "", "", ratio_622_0_, 0, 18};
constexpr Ratio ratio_622_1_[] = {{10, 0}};
constexpr ScaleEntry scale_622_1_{"atomic", "", "", ratio_622_1_, 0, 0};
constexpr const ScaleEntry* scale_622_[] = {&scale_622_0_, &scale_622_1_};
constexpr DefinitionEntry def_622_{"USDFL2", 0, 1, scale_622_};
constexpr Ratio ratio_623_0_[] = {{10, 18}};
constexpr ScaleEntry scale_623_0_{"TKMN2", "", "", ratio_623_0_, 0, 18};
constexpr Ratio ratio_623_1_[] = {{10, 0}};
constexpr ScaleEntry scale_623_1_{"atomic", "", "", ratio_623_1_, 0, 0};
constexpr const ScaleEntry* scale_623_[] = {&scale_623_0_, &scale_623_1_};
constexpr DefinitionEntry def_623_{"TKMN2", 0, 1, scale_623_};
constexpr Ratio ratio_624_0_[] = {{10, 8}};
constexpr ScaleEntry scale_624_0_{"HEX2", "", "HEX", ratio_624_0_, 0, 8};
constexpr Ratio ratio_624_1_[] = {{10, 0}};
constexpr ScaleEntry scale_624_1_{"atomic", "", "", ratio_624_1_, 0, 0};
constexpr const ScaleEntry* scale_624_[] = {&scale_624_0_, &scale_624_1_};
constexpr DefinitionEntry def_624_{"HEX2", 0, 1, scale_624_};
constexpr Ratio ratio_625_0_[] = {{10, 6}};
constexpr ScaleEntry scale_625_0_{"WSCRT2", "", "", ratio_625_0_, 0, 6};
constexpr Ratio ratio_625_1_[] = {{10, 0}};
constexpr ScaleEntry scale_625_1_{"atomic", "", "", ratio_625_1_, 0, 0};
constexpr const ScaleEntry* scale_625_[] = {&scale_625_0_, &scale_625_1_};
constexpr DefinitionEntry def_625_{"WSCRT2", 0, 1, scale_625_};
constexpr Ratio ratio_626_0_[] = {{10, 18}};
constexpr ScaleEntry scale_626_0_{"CREAM2", "", "", ratio_626_0_, 0, 18};
constexpr Ratio ratio_626_1_[] = {{10, 0}};
constexpr ScaleEntry scale_626_1_{"atomic", "", "", ratio_626_1_, 0, 0};
constexpr const ScaleEntry* scale_626_[] = {&scale_626_0_, &scale_626_1_};
constexpr DefinitionEntry def_626_{"CREAM2", 0, 1, scale_626_};
constexpr Ratio ratio_627_0_[] = {{10, 8}};
constexpr ScaleEntry scale_627_0_{"KIWI2", "", "", ratio_627_0_, 0, 8};
constexpr Ratio ratio_627_1_[] = {{10, 0}};
constexpr ScaleEntry scale_627_1_{"atomic", "", "", ratio_627_1_, 0, 0};
constexpr const ScaleEntry* scale_627_[] = {&scale_627_0_, &scale_627_1_};
constexpr DefinitionEntry def_627_{"KIWI2", 0, 1, scale_627_};
constexpr Ratio ratio_628_0_[] = {{10, 18}};
constexpr ScaleEntry scale_628_0_{"OST2", "", "", ratio_628_0_, 0, 18};
constexpr Ratio ratio_628_1_[] = {{10, 0}};
constexpr ScaleEntry scale_628_1_{"atomic", "", "", ratio_628_1_, 0, 0};
constexpr const ScaleEntry* scale_628_[] = {&scale_628_0_, &scale_628_1_};
constexpr DefinitionEntry def_628_{"OST2", 0, 1, scale_628_};
constexpr Ratio ratio_629_0_[] = {{10, 18}};
constexpr ScaleEntry scale_629_0_{"KASH2", "", "", ratio_629_0_, 0, 18};
constexpr Ratio ratio_629_1_[] = {{10, 0}};
constexpr ScaleEntry scale_629_1_{"atomic", "", "", ratio_629_1_, 0, 0};
constexpr const ScaleEntry* scale_629_[] = {&scale_629_0_, &scale_629_1_};
constexpr DefinitionEntry def_629_{"KASH2", 0, 1, scale_629_};
constexpr Ratio ratio_630_0_[] = {{10, 6}};
constexpr ScaleEntry scale_630_0_{"TRYB2", "", "", ratio_630_0_, 0, 6};
constexpr Ratio ratio_630_1_[] = {{10, 0}};
constexpr ScaleEntry scale_630_1_{"atomic", "", "", ratio_630_1_, 0, 0};
constexpr const ScaleEntry* scale_630_[] = {&scale_630_0_, &scale_630_1_};
constexpr DefinitionEntry def_630_{"TRYB2", 0, 1, scale_630_};
constexpr Ratio ratio_631_0_[] = {{10, 18}};
constexpr ScaleEntry scale_631_0_{"SXUT2", "", "", ratio_631_0_, 0, 18};
constexpr Ratio ratio_631_1_[] = {{10, 0}};
constexpr ScaleEntry scale_631_1_{"atomic", "", "", ratio_631_1_, 0, 0};
constexpr const ScaleEntry* scale_631_[] = {&scale_631_0_, &scale_631_1_};
constexpr DefinitionEntry def_631_{"SXUT2", 0, 1, scale_631_};
constexpr Ratio ratio_632_0_[] = {{10, 0}};
constexpr ScaleEntry scale_632_0_{"SCHA2", "", "", ratio_632_0_, 0, 0};
constexpr const ScaleEntry* scale_632_[] = {&scale_632_0_};
constexpr DefinitionEntry def_632_{"SCHA2", 0, 0, scale_632_};
constexpr Ratio ratio_633_0_[] = {{10, 0}};
constexpr ScaleEntry scale_633_0_{"Z502", "", "", ratio_633_0_, 0, 0};
constexpr const ScaleEntry* scale_633_[] = {&scale_633_0_};
constexpr DefinitionEntry def_633_{"Z502", 0, 0, scale_633_};
constexpr Ratio ratio_634_0_[] = {{10, 4}};
constexpr ScaleEntry scale_634_0_{"AGA2", "", "", ratio_634_0_, 0, 4};
constexpr Ratio ratio_634_1_[] = {{10, 0}};
constexpr ScaleEntry scale_634_1_{"atomic", "", "", ratio_634_1_, 0, 0};
constexpr const ScaleEntry* scale_634_[] = {&scale_634_0_, &scale_634_1_};
constexpr DefinitionEntry def_634_{"AGA2", 0, 1, scale_634_};
constexpr Ratio ratio_635_0_[] = {{10, 8}};
constexpr ScaleEntry scale_635_0_{"YFED2", "", "", ratio_635_0_, 0, 8};
constexpr Ratio ratio_635_1_[] = {{10, 0}};
constexpr ScaleEntry scale_635_1_{"atomic", "", "", ratio_635_1_, 0, 0};
constexpr const ScaleEntry* scale_635_[] = {&scale_635_0_, &scale_635_1_};
constexpr DefinitionEntry def_635_{"YFED2", 0, 1, scale_635_};
constexpr Ratio ratio_636_0_[] = {{10, 16}};
constexpr ScaleEntry scale_636_0_{"DICE2", "", "", ratio_636_0_, 0, 16};
constexpr Ratio ratio_636_1_[] = {{10, 0}};
constexpr ScaleEntry scale_636_1_{"atomic", "", "", ratio_636_1_, 0, 0};
constexpr const ScaleEntry* scale_636_[] = {&scale_636_0_, &scale_636_1_};
constexpr DefinitionEntry def_636_{"DICE2", 0, 1, scale_636_};
constexpr Ratio ratio_637_0_[] = {{10, 18}};
constexpr ScaleEntry scale_637_0_{"MTLX2", "", "", ratio_637_0_, 0, 18};
constexpr Ratio ratio_637_1_[] = {{10, 0}};
constexpr ScaleEntry scale_637_1_{"atomic", "", "", ratio_637_1_, 0, 0};
constexpr const ScaleEntry* scale_637_[] = {&scale_637_0_, &scale_637_1_};
constexpr DefinitionEntry def_637_{"MTLX2", 0, 1, scale_637_};
constexpr Ratio ratio_638_0_[] = {{10, 18}};
constexpr ScaleEntry scale_638_0_{"YFIM2", "", "", ratio_638_0_, 0, 18};
constexpr Ratio ratio_638_1_[] = {{10, 0}};
constexpr ScaleEntry scale_638_1_{"atomic", "", "", ratio_638_1_, 0, 0};
constexpr const ScaleEntry* scale_638_[] = {&scale_638_0_, &scale_638_1_};
constexpr DefinitionEntry def_638_{"YFIM2", 0, 1, scale_638_};
constexpr Ratio ratio_639_0_[] = {{10, 2}};
constexpr ScaleEntry scale_639_0_{"LIT2", "", "", ratio_639_0_, 0, 2};
constexpr Ratio ratio_639_1_[] = {{10, 0}};
constexpr ScaleEntry scale_639_1_{"atomic", "", "", ratio_639_1_, 0, 0};
constexpr const ScaleEntry* scale_639_[] = {&scale_639_0_, &scale_639_1_};
constexpr DefinitionEntry def_639_{"LIT2", 0, 1, scale_639_};
constexpr Ratio ratio_640_0_[] = {{10, 18}};
constexpr ScaleEntry scale_640_0_{"YFDOT2", "", "", ratio_640_0_, 0, 18};
constexpr Ratio ratio_640_1_[] = {{10, 0}};
constexpr ScaleEntry scale_640_1_{"atomic", "", "", ratio_640_1_, 0, 0};
constexpr const ScaleEntry* scale_640_[] = {&scale_640_0_, &scale_640_1_};
constexpr DefinitionEntry def_640_{"YFDOT2", 0, 1, scale_640_};
constexpr Ratio ratio_641_0_[] = {{10, 8}};
constexpr ScaleEntry scale_641_0_{"YFIEC2", "", "", ratio_641_0_, 0, 8};
constexpr Ratio ratio_641_1_[] = {{10, 0}};
constexpr ScaleEntry scale_641_1_{"atomic", "", "", ratio_641_1_, 0, 0};
constexpr const ScaleEntry* scale_641_[] = {&scale_641_0_, &scale_641_1_};
constexpr DefinitionEntry def_641_{"YFIEC2", 0, 1, scale_641_};
constexpr Ratio ratio_642_0_[] = {{10, 18}};
constexpr ScaleEntry scale_642_0_{"TROP2", "", "", ratio_642_0_, 0, 18};
constexpr Ratio ratio_642_1_[] = {{10, 0}};
constexpr ScaleEntry scale_642_1_{"atomic", "", "", ratio_642_1_, 0, 0};
constexpr const ScaleEntry* scale_642_[] = {&scale_642_0_, &scale_642_1_};
constexpr DefinitionEntry def_642_{"TROP2", 0, 1, scale_642_};
constexpr Ratio ratio_643_0_[] = {{10, 18}};
constexpr ScaleEntry scale_643_0_{"FAT2", "", "", ratio_643_0_, 0, 18};
constexpr Ratio ratio_643_1_[] = {{10, 0}};
constexpr ScaleEntry scale_643_1_{"atomic", "", "", ratio_643_1_, 0, 0};
constexpr const ScaleEntry* scale_643_[] = {&scale_643_0_, &scale_643_1_};
constexpr DefinitionEntry def_643_{"FAT2", 0, 1, scale_643_};
constexpr Ratio ratio_644_0_[] = {{10, 18}};
constexpr ScaleEntry scale_644_0_{"BC2", "", "", ratio_644_0_, 0, 18};
constexpr Ratio ratio_644_1_[] = {{10, 0}};
constexpr ScaleEntry scale_644_1_{"atomic", "", "", ratio_644_1_, 0, 0};
constexpr const ScaleEntry* scale_644_[] = {&scale_644_0_, &scale_644_1_};
constexpr DefinitionEntry def_644_{"BC2", 0, 1, scale_644_};
constexpr Ratio ratio_645_0_[] = {{10, 18}};
constexpr ScaleEntry scale_645_0_{"ZEE2", "", "", ratio_645_0_, 0, 18};
constexpr Ratio ratio_645_1_[] = {{10, 0}};
constexpr ScaleEntry scale_645_1_{"atomic", "", "", ratio_645_1_, 0, 0};
constexpr const ScaleEntry* scale_645_[] = {&scale_645_0_, &scale_645_1_};
constexpr DefinitionEntry def_645_{"ZEE2", 0, 1, scale_645_};
constexpr Ratio ratio_646_0_[] = {{10, 18}};
constexpr ScaleEntry scale_646_0_{"FREE2", "", "", ratio_646_0_, 0, 18};
constexpr Ratio ratio_646_1_[] = {{10, 0}};
constexpr ScaleEntry scale_646_1_{"atomic", "", "", ratio_646_1_, 0, 0};
constexpr const ScaleEntry* scale_646_[] = {&scale_646_0_, &scale_646_1_};
constexpr DefinitionEntry def_646_{"FREE2", 0, 1, scale_646_};
constexpr Ratio ratio_647_0_[] = {{10, 18}};
constexpr ScaleEntry scale_647_0_{"COOM2", "", "", ratio_647_0_, 0, 18};
constexpr Ratio ratio_647_1_[] = {{10, 0}};
constexpr ScaleEntry scale_647_1_{"atomic", "", "", ratio_647_1_, 0, 0};
constexpr const ScaleEntry* scale_647_[] = {&scale_647_0_, &scale_647_1_};
constexpr DefinitionEntry def_647_{"COOM2", 0, 1, scale_647_};
constexpr Ratio ratio_648_0_[] = {{10, 18}};
constexpr ScaleEntry scale_648_0_{"UNCL2", "", "", ratio_648_0_, 0, 18};
constexpr Ratio ratio_648_1_[] = {{10, 0}};
constexpr ScaleEntry scale_648_1_{"atomic", "", "", ratio_648_1_, 0, 0};
constexpr const ScaleEntry* scale_648_[] = {&scale_648_0_, &scale_648_1_};
constexpr DefinitionEntry def_648_{"UNCL2", 0, 1, scale_648_};
constexpr Ratio ratio_649_0_[] = {{10, 9}};
constexpr ScaleEntry scale_649_0_{"USDX2", "", "", ratio_649_0_, 0, 9};
constexpr Ratio ratio_649_1_[] = {{10, 0}};
constexpr ScaleEntry scale_649_1_{"atomic", "", "", ratio_649_1_, 0, 0};
constexpr const ScaleEntry* scale_649_[] = {&scale_649_0_, &scale_649_1_};
constexpr DefinitionEntry def_649_{"USDX2", 0, 1, scale_649_};
constexpr Ratio ratio_650_0_[] = {{10, 18}};
constexpr ScaleEntry scale_650_0_{"NAMI2", "", "", ratio_650_0_, 0, 18};
constexpr Ratio ratio_650_1_[] = {{10, 0}};
constexpr ScaleEntry scale_650_1_{"atomic", "", "", ratio_650_1_, 0, 0};
constexpr const ScaleEntry* scale_650_[] = {&scale_650_0_, &scale_650_1_};
constexpr DefinitionEntry def_650_{"NAMI2", 0, 1, scale_650_};
constexpr Ratio ratio_651_0_[] = {{10, 18}};
constexpr ScaleEntry scale_651_0_{"IMUSD2", "", "", ratio_651_0_, 0, 18};
constexpr Ratio ratio_651_1_[] = {{10, 0}};
constexpr ScaleEntry scale_651_1_{"atomic", "", "", ratio_651_1_, 0, 0};
constexpr const ScaleEntry* scale_651_[] = {&scale_651_0_, &scale_651_1_};
constexpr DefinitionEntry def_651_{"IMUSD2", 0, 1, scale_651_};
constexpr Ratio ratio_652_0_[] = {{10, 18}};
constexpr ScaleEntry scale_652_0_{"CORN2", "", "", ratio_652_0_, 0, 18};
constexpr Ratio ratio_652_1_[] = {{10, 0}};
constexpr ScaleEntry scale_652_1_{"atomic", "", "", ratio_652_1_, 0, 0};
constexpr const ScaleEntry* scale_652_[] = {&scale_652_0_, &scale_652_1_};
constexpr DefinitionEntry def_652_{"CORN2", 0, 1, scale_652_};
constexpr Ratio ratio_653_0_[] = {{10, 9}};
constexpr ScaleEntry scale_653_0_{"SBTC2", "", "", ratio_653_0_, 0, 9};
constexpr Ratio ratio_653_1_[] = {{10, 0}};
constexpr ScaleEntry scale_653_1_{"atomic", "", "", ratio_653_1_, 0, 0};
constexpr const ScaleEntry* scale_653_[] = {&scale_653_0_, &scale_653_1_};
constexpr DefinitionEntry def_653_{"SBTC2", 0, 1, scale_653_};
constexpr Ratio ratio_654_0_[] = {{10, 18}};
constexpr ScaleEntry scale_654_0_{"USDB2", "", "", ratio_654_0_, 0, 18};
constexpr Ratio ratio_654_1_[] = {{10, 0}};
constexpr ScaleEntry scale_654_1_{"atomic", "", "", ratio_654_1_, 0, 0};
constexpr const ScaleEntry* scale_654_[] = {&scale_654_0_, &scale_654_1_};
constexpr DefinitionEntry def_654_{"USDB2", 0, 1, scale_654_};
constexpr Ratio ratio_655_0_[] = {{10, 18}};
constexpr ScaleEntry scale_655_0_{"GEM2", "", "", ratio_655_0_, 0, 18};
constexpr Ratio ratio_655_1_[] = {{10, 0}};
constexpr ScaleEntry scale_655_1_{"atomic", "", "", ratio_655_1_, 0, 0};
constexpr const ScaleEntry* scale_655_[] = {&scale_655_0_, &scale_655_1_};
constexpr DefinitionEntry def_655_{"GEM2", 0, 1, scale_655_};
constexpr Ratio ratio_656_0_[] = {{10, 18}};
constexpr ScaleEntry scale_656_0_{"DEC2", "", "", ratio_656_0_, 0, 18};
constexpr Ratio ratio_656_1_[] = {{10, 0}};
constexpr ScaleEntry scale_656_1_{"atomic", "", "", ratio_656_1_, 0, 0};
constexpr const ScaleEntry* scale_656_[] = {&scale_656_0_, &scale_656_1_};
constexpr DefinitionEntry def_656_{"DEC2", 0, 1, scale_656_};
constexpr Ratio ratio_657_0_[] = {{10, 3}};
constexpr ScaleEntry scale_657_0_{"XIOT2", "", "", ratio_657_0_, 0, 3};
constexpr Ratio ratio_657_1_[] = {{10, 0}};
constexpr ScaleEntry scale_657_1_{"atomic", "", "", ratio_657_1_, 0, 0};
constexpr const ScaleEntry* scale_657_[] = {&scale_657_0_, &scale_657_1_};
constexpr DefinitionEntry def_657_{"XIOT2", 0, 1, scale_657_};
constexpr Ratio ratio_658_0_[] = {{10, 18}};
constexpr ScaleEntry scale_658_0_{"DARK2", "", "", ratio_658_0_, 0, 18};
constexpr Ratio ratio_658_1_[] = {{10, 0}};
constexpr ScaleEntry scale_658_1_{"atomic", "", "", ratio_658_1_, 0, 0};
constexpr const ScaleEntry* scale_658_[] = {&scale_658_0_, &scale_658_1_};
constexpr DefinitionEntry def_658_{"DARK2", 0, 1, scale_658_};
constexpr Ratio ratio_659_0_[] = {{10, 18}};
constexpr ScaleEntry scale_659_0_{"MNT2", "", "", ratio_659_0_, 0, 18};
constexpr Ratio ratio_659_1_[] = {{10, 0}};
constexpr ScaleEntry scale_659_1_{"atomic", "", "", ratio_659_1_, 0, 0};
constexpr const ScaleEntry* scale_659_[] = {&scale_659_0_, &scale_659_1_};
constexpr DefinitionEntry def_659_{"MNT2", 0, 1, scale_659_};
constexpr Ratio ratio_660_0_[] = {{10, 18}};
constexpr ScaleEntry scale_660_0_{"HAUT2", "", "", ratio_660_0_, 0, 18};
constexpr Ratio ratio_660_1_[] = {{10, 0}};
constexpr ScaleEntry scale_660_1_{"atomic", "", "", ratio_660_1_, 0, 0};
constexpr const ScaleEntry* scale_660_[] = {&scale_660_0_, &scale_660_1_};
constexpr DefinitionEntry def_660_{"HAUT2", 0, 1, scale_660_};
constexpr Ratio ratio_661_0_[] = {{10, 6}};
constexpr ScaleEntry scale_661_0_{"PARTY2", "", "", ratio_661_0_, 0, 6};
constexpr Ratio ratio_661_1_[] = {{10, 0}};
constexpr ScaleEntry scale_661_1_{"atomic", "", "", ratio_661_1_, 0, 0};
constexpr const ScaleEntry* scale_661_[] = {&scale_661_0_, &scale_661_1_};
constexpr DefinitionEntry def_661_{"PARTY2", 0, 1, scale_661_};
constexpr Ratio ratio_662_0_[] = {{10, 18}};
constexpr ScaleEntry scale_662_0_{"QDAO2", "", "", ratio_662_0_, 0, 18};
constexpr Ratio ratio_662_1_[] = {{10, 0}};
constexpr ScaleEntry scale_662_1_{"atomic", "", "", ratio_662_1_, 0, 0};
constexpr const ScaleEntry* scale_662_[] = {&scale_662_0_, &scale_662_1_};
constexpr DefinitionEntry def_662_{"QDAO2", 0, 1, scale_662_};
constexpr Ratio ratio_663_0_[] = {{10, 18}};
constexpr ScaleEntry scale_663_0_{"GVY2", "", "", ratio_663_0_, 0, 18};
constexpr Ratio ratio_663_1_[] = {{10, 0}};
constexpr ScaleEntry scale_663_1_{"atomic", "", "", ratio_663_1_, 0, 0};
constexpr const ScaleEntry* scale_663_[] = {&scale_663_0_, &scale_663_1_};
constexpr DefinitionEntry def_663_{"GVY2", 0, 1, scale_663_};
constexpr Ratio ratio_664_0_[] = {{10, 8}};
constexpr ScaleEntry scale_664_0_{"IMBTC2", "", "", ratio_664_0_, 0, 8};
constexpr Ratio ratio_664_1_[] = {{10, 0}};
constexpr ScaleEntry scale_664_1_{"atomic", "", "", ratio_664_1_, 0, 0};
constexpr const ScaleEntry* scale_664_[] = {&scale_664_0_, &scale_664_1_};
constexpr DefinitionEntry def_664_{"IMBTC2", 0, 1, scale_664_};
constexpr Ratio ratio_665_0_[] = {{10, 18}};
constexpr ScaleEntry scale_665_0_{"MEGA2", "", "", ratio_665_0_, 0, 18};
constexpr Ratio ratio_665_1_[] = {{10, 0}};
constexpr ScaleEntry scale_665_1_{"atomic", "", "", ratio_665_1_, 0, 0};
constexpr const ScaleEntry* scale_665_[] = {&scale_665_0_, &scale_665_1_};
constexpr DefinitionEntry def_665_{"MEGA2", 0, 1, scale_665_};
constexpr Ratio ratio_666_0_[] = {{10, 9}};
constexpr ScaleEntry scale_666_0_{"SYFI2", "", "", ratio_666_0_, 0, 9};
constexpr Ratio ratio_666_1_[] = {{10, 0}};
constexpr ScaleEntry scale_666_1_{"atomic", "", "", ratio_666_1_, 0, 0};
constexpr const ScaleEntry* scale_666_[] = {&scale_666_0_, &scale_666_1_};
constexpr DefinitionEntry def_666_{"SYFI2", 0, 1, scale_666_};
constexpr Ratio ratio_667_0_[] = {{10, 18}};
constexpr ScaleEntry scale_667_0_{"BLC2", "", "", ratio_667_0_, 0, 18};
constexpr Ratio ratio_667_1_[] = {{10, 0}};
constexpr ScaleEntry scale_667_1_{"atomic", "", "", ratio_667_1_, 0, 0};
constexpr const ScaleEntry* scale_667_[] = {&scale_667_0_, &scale_667_1_};
constexpr DefinitionEntry def_667_{"BLC2", 0, 1, scale_667_};
constexpr Ratio ratio_668_0_[] = {{10, 18}};
constexpr ScaleEntry scale_668_0_{"ASNX2", "", "", ratio_668_0_, 0, 18};
constexpr Ratio ratio_668_1_[] = {{10, 0}};
constexpr ScaleEntry scale_668_1_{"atomic", "", "", ratio_668_1_, 0, 0};
constexpr const ScaleEntry* scale_668_[] = {&scale_668_0_, &scale_668_1_};
constexpr DefinitionEntry def_668_{"ASNX2", 0, 1, scale_668_};
constexpr Ratio ratio_669_0_[] = {{10, 18}};
constexpr ScaleEntry scale_669_0_{"CRU2", "", "", ratio_669_0_, 0, 18};
constexpr Ratio ratio_669_1_[] = {{10, 0}};
constexpr ScaleEntry scale_669_1_{"atomic", "", "", ratio_669_1_, 0, 0};
constexpr const ScaleEntry* scale_669_[] = {&scale_669_0_, &scale_669_1_};
constexpr DefinitionEntry def_669_{"CRU2", 0, 1, scale_669_};
constexpr Ratio ratio_670_0_[] = {{10, 18}};
constexpr ScaleEntry scale_670_0_{"FLC2", "", "", ratio_670_0_, 0, 18};
constexpr Ratio ratio_670_1_[] = {{10, 0}};
constexpr ScaleEntry scale_670_1_{"atomic", "", "", ratio_670_1_, 0, 0};
constexpr const ScaleEntry* scale_670_[] = {&scale_670_0_, &scale_670_1_};
constexpr DefinitionEntry def_670_{"FLC2", 0, 1, scale_670_};
constexpr Ratio ratio_671_0_[] = {{10, 18}};
constexpr ScaleEntry scale_671_0_{"N3RDZ2", "", "", ratio_671_0_, 0, 18};
constexpr Ratio ratio_671_1_[] = {{10, 0}};
constexpr ScaleEntry scale_671_1_{"atomic", "", "", ratio_671_1_, 0, 0};
constexpr const ScaleEntry* scale_671_[] = {&scale_671_0_, &scale_671_1_};
constexpr DefinitionEntry def_671_{"N3RDZ2", 0, 1, scale_671_};
constexpr Ratio ratio_672_0_[] = {{10, 18}};
constexpr ScaleEntry scale_672_0_{"YFE2", "", "", ratio_672_0_, 0, 18};
constexpr Ratio ratio_672_1_[] = {{10, 0}};
constexpr ScaleEntry scale_672_1_{"atomic", "", "", ratio_672_1_, 0, 0};
constexpr const ScaleEntry* scale_672_[] = {&scale_672_0_, &scale_672_1_};
constexpr DefinitionEntry def_672_{"YFE2", 0, 1, scale_672_};
constexpr Ratio ratio_673_0_[] = {{10, 18}};
constexpr ScaleEntry scale_673_0_{"WANATHA2", "", "", ratio_673_0_, 0, 18};
constexpr Ratio ratio_673_1_[] = {{10, 0}};
constexpr ScaleEntry scale_673_1_{"atomic", "", "", ratio_673_1_, 0, 0};
constexpr const ScaleEntry* scale_673_[] = {&scale_673_0_, &scale_673_1_};
constexpr DefinitionEntry def_673_{"WANATHA2", 0, 1, scale_673_};
constexpr Ratio ratio_674_0_[] = {{10, 18}};
constexpr ScaleEntry scale_674_0_{"SEAL2", "", "", ratio_674_0_, 0, 18};
constexpr Ratio ratio_674_1_[] = {{10, 0}};
constexpr ScaleEntry scale_674_1_{"atomic", "", "", ratio_674_1_, 0, 0};
constexpr const ScaleEntry* scale_674_[] = {&scale_674_0_, &scale_674_1_};
constexpr DefinitionEntry def_674_{"SEAL2", 0, 1, scale_674_};
constexpr Ratio ratio_675_0_[] = {{10, 18}};
constexpr ScaleEntry scale_675_0_{"RAMP2", "", "", ratio_675_0_, 0, 18};
constexpr Ratio ratio_675_1_[] = {{10, 0}};
constexpr ScaleEntry scale_675_1_{"atomic", "", "", ratio_675_1_, 0, 0};
constexpr const ScaleEntry* scale_675_[] = {&scale_675_0_, &scale_675_1_};
constexpr DefinitionEntry def_675_{"RAMP2", 0, 1, scale_675_};
constexpr Ratio ratio_676_0_[] = {{10, 18}};
constexpr ScaleEntry scale_676_0_{"SVB2", "", "", ratio_676_0_, 0, 18};
constexpr Ratio ratio_676_1_[] = {{10, 0}};
constexpr ScaleEntry scale_676_1_{"atomic", "", "", ratio_676_1_, 0, 0};
constexpr const ScaleEntry* scale_676_[] = {&scale_676_0_, &scale_676_1_};
constexpr DefinitionEntry def_676_{"SVB2", 0, 1, scale_676_};
constexpr Ratio ratio_677_0_[] = {{10, 18}};
constexpr ScaleEntry scale_677_0_{"FXS2", "", "", ratio_677_0_, 0, 18};
constexpr Ratio ratio_677_1_[] = {{10, 0}};
constexpr ScaleEntry scale_677_1_{"atomic", "", "", ratio_677_1_, 0, 0};
constexpr const ScaleEntry* scale_677_[] = {&scale_677_0_, &scale_677_1_};
constexpr DefinitionEntry def_677_{"FXS2", 0, 1, scale_677_};
constexpr Ratio ratio_678_0_[] = {{10, 18}};
constexpr ScaleEntry scale_678_0_{"BAC2", "", "", ratio_678_0_, 0, 18};
constexpr Ratio ratio_678_1_[] = {{10, 0}};
constexpr ScaleEntry scale_678_1_{"atomic", "", "", ratio_678_1_, 0, 0};
constexpr const ScaleEntry* scale_678_[] = {&scale_678_0_, &scale_678_1_};
constexpr DefinitionEntry def_678_{"BAC2", 0, 1, scale_678_};
constexpr Ratio ratio_679_0_[] = {{10, 18}};
constexpr ScaleEntry scale_679_0_{"ARTE2", "", "", ratio_679_0_, 0, 18};
constexpr Ratio ratio_679_1_[] = {{10, 0}};
constexpr ScaleEntry scale_679_1_{"atomic", "", "", ratio_679_1_, 0, 0};
constexpr const ScaleEntry* scale_679_[] = {&scale_679_0_, &scale_679_1_};
constexpr DefinitionEntry def_679_{"ARTE2", 0, 1, scale_679_};
constexpr Ratio ratio_680_0_[] = {{10, 18}};
constexpr ScaleEntry scale_680_0_{"BADGER2", "", "", ratio_680_0_, 0, 18};
constexpr Ratio ratio_680_1_[] = {{10, 0}};
constexpr ScaleEntry scale_680_1_{"atomic", "", "", ratio_680_1_, 0, 0};
constexpr const ScaleEntry* scale_680_[] = {&scale_680_0_, &scale_680_1_};
constexpr DefinitionEntry def_680_{"BADGER2", 0, 1, scale_680_};
constexpr Ratio ratio_681_0_[] = {{10, 18}};
constexpr ScaleEntry scale_681_0_{"WOZX2", "", "", ratio_681_0_, 0, 18};
constexpr Ratio ratio_681_1_[] = {{10, 0}};
constexpr ScaleEntry scale_681_1_{"atomic", "", "", ratio_681_1_, 0, 0};
constexpr const ScaleEntry* scale_681_[] = {&scale_681_0_, &scale_681_1_};
constexpr DefinitionEntry def_681_{"WOZX2", 0, 1, scale_681_};
constexpr Ratio ratio_682_0_[] = {{10, 18}};
constexpr ScaleEntry scale_682_0_{"SWM2", "", "", ratio_682_0_, 0, 18};
constexpr Ratio ratio_682_1_[] = {{10, 0}};
constexpr ScaleEntry scale_682_1_{"atomic", "", "", ratio_682_1_, 0, 0};
constexpr const ScaleEntry* scale_682_[] = {&scale_682_0_, &scale_682_1_};
constexpr DefinitionEntry def_682_{"SWM2", 0, 1, scale_682_};
constexpr Ratio ratio_683_0_[] = {{10, 18}};
constexpr ScaleEntry scale_683_0_{"STRNG2", "", "", ratio_683_0_, 0, 18};
constexpr Ratio ratio_683_1_[] = {{10, 0}};
constexpr ScaleEntry scale_683_1_{"atomic", "", "", ratio_683_1_, 0, 0};
constexpr const ScaleEntry* scale_683_[] = {&scale_683_0_, &scale_683_1_};
constexpr DefinitionEntry def_683_{"STRNG2", 0, 1, scale_683_};
constexpr Ratio ratio_684_0_[] = {{10, 18}};
constexpr ScaleEntry scale_684_0_{"DEX2", "", "", ratio_684_0_, 0, 18};
constexpr Ratio ratio_684_1_[] = {{10, 0}};
constexpr ScaleEntry scale_684_1_{"atomic", "", "", ratio_684_1_, 0, 0};
constexpr const ScaleEntry* scale_684_[] = {&scale_684_0_, &scale_684_1_};
constexpr DefinitionEntry def_684_{"DEX2", 0, 1, scale_684_};
constexpr Ratio ratio_685_0_[] = {{10, 18}};
constexpr ScaleEntry scale_685_0_{"LST2", "", "", ratio_685_0_, 0, 18};
constexpr Ratio ratio_685_1_[] = {{10, 0}};
constexpr ScaleEntry scale_685_1_{"atomic", "", "", ratio_685_1_, 0, 0};
constexpr const ScaleEntry* scale_685_[] = {&scale_685_0_, &scale_685_1_};
constexpr DefinitionEntry def_685_{"LST2", 0, 1, scale_685_};
constexpr Ratio ratio_686_0_[] = {{10, 18}};
constexpr ScaleEntry scale_686_0_{"GOLDX2", "", "", ratio_686_0_, 0, 18};
constexpr Ratio ratio_686_1_[] = {{10, 0}};
constexpr ScaleEntry scale_686_1_{"atomic", "", "", ratio_686_1_, 0, 0};
constexpr const ScaleEntry* scale_686_[] = {&scale_686_0_, &scale_686_1_};
constexpr DefinitionEntry def_686_{"GOLDX2", 0, 1, scale_686_};
constexpr Ratio ratio_687_0_[] = {{10, 4}};
constexpr ScaleEntry scale_687_0_{"13372", "", "", ratio_687_0_, 0, 4};
constexpr Ratio ratio_687_1_[] = {{10, 0}};
constexpr ScaleEntry scale_687_1_{"atomic", "", "", ratio_687_1_, 0, 0};
constexpr const ScaleEntry* scale_687_[] = {&scale_687_0_, &scale_687_1_};
constexpr DefinitionEntry def_687_{"13372", 0, 1, scale_687_};
constexpr Ratio ratio_688_0_[] = {{10, 18}};
constexpr ScaleEntry scale_688_0_{"OM2", "", "", ratio_688_0_, 0, 18};
constexpr Ratio ratio_688_1_[] = {{10, 0}};
constexpr ScaleEntry scale_688_1_{"atomic", "", "", ratio_688_1_, 0, 0};
constexpr const ScaleEntry* scale_688_[] = {&scale_688_0_, &scale_688_1_};
constexpr DefinitionEntry def_688_{"OM2", 0, 1, scale_688_};
constexpr Ratio ratio_689_0_[] = {{10, 8}};
constexpr ScaleEntry scale_689_0_{"DENT2", "", "", ratio_689_0_, 0, 8};
constexpr Ratio ratio_689_1_[] = {{10, 0}};
constexpr ScaleEntry scale_689_1_{"atomic", "", "", ratio_689_1_, 0, 0};
constexpr const ScaleEntry* scale_689_[] = {&scale_689_0_, &scale_689_1_};
constexpr DefinitionEntry def_689_{"DENT2", 0, 1, scale_689_};
constexpr Ratio ratio_690_0_[] = {{10, 18}};
constexpr ScaleEntry scale_690_0_{"THRN2", "", "", ratio_690_0_, 0, 18};
constexpr Ratio ratio_690_1_[] = {{10, 0}};
constexpr ScaleEntry scale_690_1_{"atomic", "", "", ratio_690_1_, 0, 0};
constexpr const ScaleEntry* scale_690_[] = {&scale_690_0_, &scale_690_1_};
constexpr DefinitionEntry def_690_{"THRN2", 0, 1, scale_690_};
constexpr Ratio ratio_691_0_[] = {{10, 18}};
constexpr ScaleEntry scale_691_0_{"CBET2", "", "", ratio_691_0_, 0, 18};
constexpr Ratio ratio_691_1_[] = {{10, 0}};
constexpr ScaleEntry scale_691_1_{"atomic", "", "", ratio_691_1_, 0, 0};
constexpr const ScaleEntry* scale_691_[] = {&scale_691_0_, &scale_691_1_};
constexpr DefinitionEntry def_691_{"CBET2", 0, 1, scale_691_};
constexpr Ratio ratio_692_0_[] = {{10, 18}};
constexpr ScaleEntry scale_692_0_{"FC7", "", "", ratio_692_0_, 0, 18};
constexpr Ratio ratio_692_1_[] = {{10, 0}};
constexpr ScaleEntry scale_692_1_{"atomic", "", "", ratio_692_1_, 0, 0};
constexpr const ScaleEntry* scale_692_[] = {&scale_692_0_, &scale_692_1_};
constexpr DefinitionEntry def_692_{"FC7", 0, 1, scale_692_};
constexpr Ratio ratio_693_0_[] = {{10, 18}};
constexpr ScaleEntry scale_693_0_{"PRQ2", "", "", ratio_693_0_, 0, 18};
constexpr Ratio ratio_693_1_[] = {{10, 0}};
constexpr ScaleEntry scale_693_1_{"atomic", "", "", ratio_693_1_, 0, 0};
constexpr const ScaleEntry* scale_693_[] = {&scale_693_0_, &scale_693_1_};
constexpr DefinitionEntry def_693_{"PRQ2", 0, 1, scale_693_};
constexpr Ratio ratio_694_0_[] = {{10, 18}};
constexpr ScaleEntry scale_694_0_{"OBEE2", "", "", ratio_694_0_, 0, 18};
constexpr Ratio ratio_694_1_[] = {{10, 0}};
constexpr ScaleEntry scale_694_1_{"atomic", "", "", ratio_694_1_, 0, 0};
constexpr const ScaleEntry* scale_694_[] = {&scale_694_0_, &scale_694_1_};
constexpr DefinitionEntry def_694_{"OBEE2", 0, 1, scale_694_};
constexpr Ratio ratio_695_0_[] = {{10, 18}};
constexpr ScaleEntry scale_695_0_{"XCM2", "", "", ratio_695_0_, 0, 18};
constexpr Ratio ratio_695_1_[] = {{10, 0}};
constexpr ScaleEntry scale_695_1_{"atomic", "", "", ratio_695_1_, 0, 0};
constexpr const ScaleEntry* scale_695_[] = {&scale_695_0_, &scale_695_1_};
constexpr DefinitionEntry def_695_{"XCM2", 0, 1, scale_695_};
constexpr Ratio ratio_696_0_[] = {{10, 18}};
constexpr ScaleEntry scale_696_0_{"ESD2", "", "", ratio_696_0_, 0, 18};
constexpr Ratio ratio_696_1_[] = {{10, 0}};
constexpr ScaleEntry scale_696_1_{"atomic", "", "", ratio_696_1_, 0, 0};
constexpr const ScaleEntry* scale_696_[] = {&scale_696_0_, &scale_696_1_};
constexpr DefinitionEntry def_696_{"ESD2", 0, 1, scale_696_};
constexpr Ratio ratio_697_0_[] = {{10, 0}};
constexpr ScaleEntry scale_697_0_{"SLP2", "", "", ratio_697_0_, 0, 0};
constexpr const ScaleEntry* scale_697_[] = {&scale_697_0_};
constexpr DefinitionEntry def_697_{"SLP2", 0, 0, scale_697_};
constexpr Ratio ratio_698_0_[] = {{10, 18}};
constexpr ScaleEntry scale_698_0_{"BAO2", "", "", ratio_698_0_, 0, 18};
constexpr Ratio ratio_698_1_[] = {{10, 0}};
constexpr ScaleEntry scale_698_1_{"atomic", "", "", ratio_698_1_, 0, 0};
constexpr const ScaleEntry* scale_698_[] = {&scale_698_0_, &scale_698_1_};
constexpr DefinitionEntry def_698_{"BAO2", 0, 1, scale_698_};
constexpr Ratio ratio_699_0_[] = {{10, 18}};
constexpr ScaleEntry scale_699_0_{"RI2", "", "", ratio_699_0_, 0, 18};
constexpr Ratio ratio_699_1_[] = {{10, 0}};
constexpr ScaleEntry scale_699_1_{"atomic", "", "", ratio_699_1_, 0, 0};
constexpr const ScaleEntry* scale_699_[] = {&scale_699_0_, &scale_699_1_};
constexpr DefinitionEntry def_699_{"RI2", 0, 1, scale_699_};
constexpr Ratio ratio_700_0_[] = {{10, 18}};
constexpr ScaleEntry scale_700_0_{"TAT2", "", "", ratio_700_0_, 0, 18};
constexpr Ratio ratio_700_1_[] = {{10, 0}};
constexpr ScaleEntry scale_700_1_{"atomic", "", "", ratio_700_1_, 0, 0};
constexpr const ScaleEntry* scale_700_[] = {&scale_700_0_, &scale_700_1_};
constexpr DefinitionEntry def_700_{"TAT2", 0, 1, scale_700_};
constexpr Ratio ratio_701_0_[] = {{10, 18}};
constexpr ScaleEntry scale_701_0_{"XETHG2", "", "", ratio_701_0_, 0, 18};
constexpr Ratio ratio_701_1_[] = {{10, 0}};
constexpr ScaleEntry scale_701_1_{"atomic", "", "", ratio_701_1_, 0, 0};
constexpr const ScaleEntry* scale_701_[] = {&scale_701_0_, &scale_701_1_};
constexpr DefinitionEntry def_701_{"XETHG2", 0, 1, scale_701_};
constexpr Ratio ratio_702_0_[] = {{10, 2}};
constexpr ScaleEntry scale_702_0_{"HTX2", "", "", ratio_702_0_, 0, 2};
constexpr Ratio ratio_702_1_[] = {{10, 0}};
constexpr ScaleEntry scale_702_1_{"atomic", "", "", ratio_702_1_, 0, 0};
constexpr const ScaleEntry* scale_702_[] = {&scale_702_0_, &scale_702_1_};
constexpr DefinitionEntry def_702_{"HTX2", 0, 1, scale_702_};
constexpr Ratio ratio_703_0_[] = {{10, 18}};
constexpr ScaleEntry scale_703_0_{"PHNX2", "", "", ratio_703_0_, 0, 18};
constexpr Ratio ratio_703_1_[] = {{10, 0}};
constexpr ScaleEntry scale_703_1_{"atomic", "", "", ratio_703_1_, 0, 0};
constexpr const ScaleEntry* scale_703_[] = {&scale_703_0_, &scale_703_1_};
constexpr DefinitionEntry def_703_{"PHNX2", 0, 1, scale_703_};
constexpr Ratio ratio_704_0_[] = {{10, 18}};
constexpr ScaleEntry scale_704_0_{"YF4", "", "", ratio_704_0_, 0, 18};
constexpr Ratio ratio_704_1_[] = {{10, 0}};
constexpr ScaleEntry scale_704_1_{"atomic", "", "", ratio_704_1_, 0, 0};
constexpr const ScaleEntry* scale_704_[] = {&scale_704_0_, &scale_704_1_};
constexpr DefinitionEntry def_704_{"YF4", 0, 1, scale_704_};
constexpr Ratio ratio_705_0_[] = {{10, 18}};
constexpr ScaleEntry scale_705_0_{"SHRIMP2", "", "", ratio_705_0_, 0, 18};
constexpr Ratio ratio_705_1_[] = {{10, 0}};
constexpr ScaleEntry scale_705_1_{"atomic", "", "", ratio_705_1_, 0, 0};
constexpr const ScaleEntry* scale_705_[] = {&scale_705_0_, &scale_705_1_};
constexpr DefinitionEntry def_705_{"SHRIMP2", 0, 1, scale_705_};
constexpr Ratio ratio_706_0_[] = {{10, 0}};
constexpr ScaleEntry scale_706_0_{"TEAT2", "", "", ratio_706_0_, 0, 0};
constexpr const ScaleEntry* scale_706_[] = {&scale_706_0_};
constexpr DefinitionEntry def_706_{"TEAT2", 0, 0, scale_706_};
constexpr Ratio ratio_707_0_[] = {{10, 18}};
constexpr ScaleEntry scale_707_0_{"CVP2", "", "", ratio_707_0_, 0, 18};
constexpr Ratio ratio_707_1_[] = {{10, 0}};
constexpr ScaleEntry scale_707_1_{"atomic", "", "", ratio_707_1_, 0, 0};
constexpr const ScaleEntry* scale_707_[] = {&scale_707_0_, &scale_707_1_};
constexpr DefinitionEntry def_707_{"CVP2", 0, 1, scale_707_};
constexpr Ratio ratio_708_0_[] = {{10, 9}};
constexpr ScaleEntry scale_708_0_{"COIL2", "", "", ratio_708_0_, 0, 9};
constexpr Ratio ratio_708_1_[] = {{10, 0}};
constexpr ScaleEntry scale_708_1_{"atomic", "", "", ratio_708_1_, 0, 0};
constexpr const ScaleEntry* scale_708_[] = {&scale_708_0_, &scale_708_1_};
constexpr DefinitionEntry def_708_{"COIL2", 0, 1, scale_708_};
constexpr Ratio ratio_709_0_[] = {{10, 9}};
constexpr ScaleEntry scale_709_0_{"SHARE2", "", "", ratio_709_0_, 0, 9};
constexpr Ratio ratio_709_1_[] = {{10, 0}};
constexpr ScaleEntry scale_709_1_{"atomic", "", "", ratio_709_1_, 0, 0};
constexpr const ScaleEntry* scale_709_[] = {&scale_709_0_, &scale_709_1_};
constexpr DefinitionEntry def_709_{"SHARE2", 0, 1, scale_709_};
constexpr Ratio ratio_710_0_[] = {{10, 8}};
constexpr ScaleEntry scale_710_0_{"CUSDC2", "", "", ratio_710_0_, 0, 8};
constexpr Ratio ratio_710_1_[] = {{10, 0}};
constexpr ScaleEntry scale_710_1_{"atomic", "", "", ratio_710_1_, 0, 0};
constexpr const ScaleEntry* scale_710_[] = {&scale_710_0_, &scale_710_1_};
constexpr DefinitionEntry def_710_{"CUSDC2", 0, 1, scale_710_};
constexpr Ratio ratio_711_0_[] = {{10, 4}};
constexpr ScaleEntry scale_711_0_{"OSINA2", "", "", ratio_711_0_, 0, 4};
constexpr Ratio ratio_711_1_[] = {{10, 0}};
constexpr ScaleEntry scale_711_1_{"atomic", "", "", ratio_711_1_, 0, 0};
constexpr const ScaleEntry* scale_711_[] = {&scale_711_0_, &scale_711_1_};
constexpr DefinitionEntry def_711_{"OSINA2", 0, 1, scale_711_};
constexpr Ratio ratio_712_0_[] = {{10, 18}};
constexpr ScaleEntry scale_712_0_{"HOLY2", "", "", ratio_712_0_, 0, 18};
constexpr Ratio ratio_712_1_[] = {{10, 0}};
constexpr ScaleEntry scale_712_1_{"atomic", "", "", ratio_712_1_, 0, 0};
constexpr const ScaleEntry* scale_712_[] = {&scale_712_0_, &scale_712_1_};
constexpr DefinitionEntry def_712_{"HOLY2", 0, 1, scale_712_};
constexpr Ratio ratio_713_0_[] = {{10, 18}};
constexpr ScaleEntry scale_713_0_{"DXY2", "", "", ratio_713_0_, 0, 18};
constexpr Ratio ratio_713_1_[] = {{10, 0}};
constexpr ScaleEntry scale_713_1_{"atomic", "", "", ratio_713_1_, 0, 0};
constexpr const ScaleEntry* scale_713_[] = {&scale_713_0_, &scale_713_1_};
constexpr DefinitionEntry def_713_{"DXY2", 0, 1, scale_713_};
constexpr Ratio ratio_714_0_[] = {{10, 18}};
constexpr ScaleEntry scale_714_0_{"VYBE2", "", "", ratio_714_0_, 0, 18};
constexpr Ratio ratio_714_1_[] = {{10, 0}};
constexpr ScaleEntry scale_714_1_{"atomic", "", "", ratio_714_1_, 0, 0};
constexpr const ScaleEntry* scale_714_[] = {&scale_714_0_, &scale_714_1_};
constexpr DefinitionEntry def_714_{"VYBE2", 0, 1, scale_714_};
constexpr Ratio ratio_715_0_[] = {{10, 18}};
constexpr ScaleEntry scale_715_0_{"LNT2", "", "", ratio_715_0_, 0, 18};
constexpr Ratio ratio_715_1_[] = {{10, 0}};
constexpr ScaleEntry scale_715_1_{"atomic", "", "", ratio_715_1_, 0, 0};
constexpr const ScaleEntry* scale_715_[] = {&scale_715_0_, &scale_715_1_};
constexpr DefinitionEntry def_715_{"LNT2", 0, 1, scale_715_};
constexpr Ratio ratio_716_0_[] = {{10, 18}};
constexpr ScaleEntry scale_716_0_{"DDX2", "", "", ratio_716_0_, 0, 18};
constexpr Ratio ratio_716_1_[] = {{10, 0}};
constexpr ScaleEntry scale_716_1_{"atomic", "", "", ratio_716_1_, 0, 0};
constexpr const ScaleEntry* scale_716_[] = {&scale_716_0_, &scale_716_1_};
constexpr DefinitionEntry def_716_{"DDX2", 0, 1, scale_716_};
constexpr Ratio ratio_717_0_[] = {{10, 18}};
constexpr ScaleEntry scale_717_0_{"TITAN2", "", "", ratio_717_0_, 0, 18};
constexpr Ratio ratio_717_1_[] = {{10, 0}};
constexpr ScaleEntry scale_717_1_{"atomic", "", "", ratio_717_1_, 0, 0};
constexpr const ScaleEntry* scale_717_[] = {&scale_717_0_, &scale_717_1_};
constexpr DefinitionEntry def_717_{"TITAN2", 0, 1, scale_717_};
constexpr Ratio ratio_718_0_[] = {{10, 18}};
constexpr ScaleEntry scale_718_0_{"TBX2", "", "", ratio_718_0_, 0, 18};
constexpr Ratio ratio_718_1_[] = {{10, 0}};
constexpr ScaleEntry scale_718_1_{"atomic", "", "", ratio_718_1_, 0, 0};
constexpr const ScaleEntry* scale_718_[] = {&scale_718_0_, &scale_718_1_};
constexpr DefinitionEntry def_718_{"TBX2", 0, 1, scale_718_};
constexpr Ratio ratio_719_0_[] = {{10, 18}};
constexpr ScaleEntry scale_719_0_{"SHUF2", "", "", ratio_719_0_, 0, 18};
constexpr Ratio ratio_719_1_[] = {{10, 0}};
constexpr ScaleEntry scale_719_1_{"atomic", "", "", ratio_719_1_, 0, 0};
constexpr const ScaleEntry* scale_719_[] = {&scale_719_0_, &scale_719_1_};
constexpr DefinitionEntry def_719_{"SHUF2", 0, 1, scale_719_};
constexpr Ratio ratio_720_0_[] = {{10, 9}};
constexpr ScaleEntry scale_720_0_{"DEFLCT2", "", "", ratio_720_0_, 0, 9};
constexpr Ratio ratio_720_1_[] = {{10, 0}};
constexpr ScaleEntry scale_720_1_{"atomic", "", "", ratio_720_1_, 0, 0};
constexpr const ScaleEntry* scale_720_[] = {&scale_720_0_, &scale_720_1_};
constexpr DefinitionEntry def_720_{"DEFLCT2", 0, 1, scale_720_};
constexpr Ratio ratio_721_0_[] = {{10, 18}};
constexpr ScaleEntry scale_721_0_{"SWSH2", "", "", ratio_721_0_, 0, 18};
constexpr Ratio ratio_721_1_[] = {{10, 0}};
constexpr ScaleEntry scale_721_1_{"atomic", "", "", ratio_721_1_, 0, 0};
constexpr const ScaleEntry* scale_721_[] = {&scale_721_0_, &scale_721_1_};
constexpr DefinitionEntry def_721_{"SWSH2", 0, 1, scale_721_};
constexpr Ratio ratio_722_0_[] = {{10, 18}};
constexpr ScaleEntry scale_722_0_{"VESTA2", "", "", ratio_722_0_, 0, 18};
constexpr Ratio ratio_722_1_[] = {{10, 0}};
constexpr ScaleEntry scale_722_1_{"atomic", "", "", ratio_722_1_, 0, 0};
constexpr const ScaleEntry* scale_722_[] = {&scale_722_0_, &scale_722_1_};
constexpr DefinitionEntry def_722_{"VESTA2", 0, 1, scale_722_};
constexpr Ratio ratio_723_0_[] = {{10, 15}};
constexpr ScaleEntry scale_723_0_{"YTRUMP2", "", "", ratio_723_0_, 0, 15};
constexpr Ratio ratio_723_1_[] = {{10, 0}};
constexpr ScaleEntry scale_723_1_{"atomic", "", "", ratio_723_1_, 0, 0};
constexpr const ScaleEntry* scale_723_[] = {&scale_723_0_, &scale_723_1_};
constexpr DefinitionEntry def_723_{"YTRUMP2", 0, 1, scale_723_};
constexpr Ratio ratio_724_0_[] = {{10, 18}};
constexpr ScaleEntry scale_724_0_{"DSLA2", "", "", ratio_724_0_, 0, 18};
constexpr Ratio ratio_724_1_[] = {{10, 0}};
constexpr ScaleEntry scale_724_1_{"atomic", "", "", ratio_724_1_, 0, 0};
constexpr const ScaleEntry* scale_724_[] = {&scale_724_0_, &scale_724_1_};
constexpr DefinitionEntry def_724_{"DSLA2", 0, 1, scale_724_};
constexpr Ratio ratio_725_0_[] = {{10, 18}};
constexpr ScaleEntry scale_725_0_{"ON2", "", "", ratio_725_0_, 0, 18};
constexpr Ratio ratio_725_1_[] = {{10, 0}};
constexpr ScaleEntry scale_725_1_{"atomic", "", "", ratio_725_1_, 0, 0};
constexpr const ScaleEntry* scale_725_[] = {&scale_725_0_, &scale_725_1_};
constexpr DefinitionEntry def_725_{"ON2", 0, 1, scale_725_};
constexpr Ratio ratio_726_0_[] = {{10, 18}};
constexpr ScaleEntry scale_726_0_{"GHD2", "", "", ratio_726_0_, 0, 18};
constexpr Ratio ratio_726_1_[] = {{10, 0}};
constexpr ScaleEntry scale_726_1_{"atomic", "", "", ratio_726_1_, 0, 0};
constexpr const ScaleEntry* scale_726_[] = {&scale_726_0_, &scale_726_1_};
constexpr DefinitionEntry def_726_{"GHD2", 0, 1, scale_726_};
constexpr Ratio ratio_727_0_[] = {{10, 9}};
constexpr ScaleEntry scale_727_0_{"MCI2", "", "", ratio_727_0_, 0, 9};
constexpr Ratio ratio_727_1_[] = {{10, 0}};
constexpr ScaleEntry scale_727_1_{"atomic", "", "", ratio_727_1_, 0, 0};
constexpr const ScaleEntry* scale_727_[] = {&scale_727_0_, &scale_727_1_};
constexpr DefinitionEntry def_727_{"MCI2", 0, 1, scale_727_};
constexpr Ratio ratio_728_0_[] = {{10, 18}};
constexpr ScaleEntry scale_728_0_{"DEUS2", "", "", ratio_728_0_, 0, 18};
constexpr Ratio ratio_728_1_[] = {{10, 0}};
constexpr ScaleEntry scale_728_1_{"atomic", "", "", ratio_728_1_, 0, 0};
constexpr const ScaleEntry* scale_728_[] = {&scale_728_0_, &scale_728_1_};
constexpr DefinitionEntry def_728_{"DEUS2", 0, 1, scale_728_};
constexpr Ratio ratio_729_0_[] = {{10, 18}};
constexpr ScaleEntry scale_729_0_{"FNSP2", "", "", ratio_729_0_, 0, 18};
constexpr Ratio ratio_729_1_[] = {{10, 0}};
constexpr ScaleEntry scale_729_1_{"atomic", "", "", ratio_729_1_, 0, 0};
constexpr const ScaleEntry* scale_729_[] = {&scale_729_0_, &scale_729_1_};
constexpr DefinitionEntry def_729_{"FNSP2", 0, 1, scale_729_};
constexpr Ratio ratio_730_0_[] = {{10, 2}};
constexpr ScaleEntry scale_730_0_{"DYNMT2", "", "", ratio_730_0_, 0, 2};
constexpr Ratio ratio_730_1_[] = {{10, 0}};
constexpr ScaleEntry scale_730_1_{"atomic", "", "", ratio_730_1_, 0, 0};
constexpr const ScaleEntry* scale_730_[] = {&scale_730_0_, &scale_730_1_};
constexpr DefinitionEntry def_730_{"DYNMT2", 0, 1, scale_730_};
constexpr Ratio ratio_731_0_[] = {{10, 18}};
constexpr ScaleEntry scale_731_0_{"CVR2", "", "", ratio_731_0_, 0, 18};
constexpr Ratio ratio_731_1_[] = {{10, 0}};
constexpr ScaleEntry scale_731_1_{"atomic", "", "", ratio_731_1_, 0, 0};
constexpr const ScaleEntry* scale_731_[] = {&scale_731_0_, &scale_731_1_};
constexpr DefinitionEntry def_731_{"CVR2", 0, 1, scale_731_};
constexpr Ratio ratio_732_0_[] = {{10, 18}};
constexpr ScaleEntry scale_732_0_{"IMS2", "", "", ratio_732_0_, 0, 18};
constexpr Ratio ratio_732_1_[] = {{10, 0}};
constexpr ScaleEntry scale_732_1_{"atomic", "", "", ratio_732_1_, 0, 0};
constexpr const ScaleEntry* scale_732_[] = {&scale_732_0_, &scale_732_1_};
constexpr DefinitionEntry def_732_{"IMS2", 0, 1, scale_732_};
constexpr Ratio ratio_733_0_[] = {{10, 18}};
constexpr ScaleEntry scale_733_0_{"ANK2", "", "", ratio_733_0_, 0, 18};
constexpr Ratio ratio_733_1_[] = {{10, 0}};
constexpr ScaleEntry scale_733_1_{"atomic", "", "", ratio_733_1_, 0, 0};
constexpr const ScaleEntry* scale_733_[] = {&scale_733_0_, &scale_733_1_};
constexpr DefinitionEntry def_733_{"ANK2", 0, 1, scale_733_};
constexpr Ratio ratio_734_0_[] = {{10, 18}};
constexpr ScaleEntry scale_734_0_{"UCT2", "", "", ratio_734_0_, 0, 18};
constexpr Ratio ratio_734_1_[] = {{10, 0}};
constexpr ScaleEntry scale_734_1_{"atomic", "", "", ratio_734_1_, 0, 0};
constexpr const ScaleEntry* scale_734_[] = {&scale_734_0_, &scale_734_1_};
constexpr DefinitionEntry def_734_{"UCT2", 0, 1, scale_734_};
constexpr Ratio ratio_735_0_[] = {{10, 18}};
constexpr ScaleEntry scale_735_0_{"PERX2", "", "", ratio_735_0_, 0, 18};
constexpr Ratio ratio_735_1_[] = {{10, 0}};
constexpr ScaleEntry scale_735_1_{"atomic", "", "", ratio_735_1_, 0, 0};
constexpr const ScaleEntry* scale_735_[] = {&scale_735_0_, &scale_735_1_};
constexpr DefinitionEntry def_735_{"PERX2", 0, 1, scale_735_};
constexpr Ratio ratio_736_0_[] = {{10, 3}};
constexpr ScaleEntry scale_736_0_{"BTU2", "", "", ratio_736_0_, 0, 3};
constexpr Ratio ratio_736_1_[] = {{10, 0}};
constexpr ScaleEntry scale_736_1_{"atomic", "", "", ratio_736_1_, 0, 0};
constexpr const ScaleEntry* scale_736_[] = {&scale_736_0_, &scale_736_1_};
constexpr DefinitionEntry def_736_{"BTU2", 0, 1, scale_736_};
constexpr Ratio ratio_737_0_[] = {{10, 8}};
constexpr ScaleEntry scale_737_0_{"USDA2", "", "", ratio_737_0_, 0, 8};
constexpr Ratio ratio_737_1_[] = {{10, 0}};
constexpr ScaleEntry scale_737_1_{"atomic", "", "", ratio_737_1_, 0, 0};
constexpr const ScaleEntry* scale_737_[] = {&scale_737_0_, &scale_737_1_};
constexpr DefinitionEntry def_737_{"USDA2", 0, 1, scale_737_};
constexpr Ratio ratio_738_0_[] = {{10, 18}};
constexpr ScaleEntry scale_738_0_{"PRY2", "", "", ratio_738_0_, 0, 18};
constexpr Ratio ratio_738_1_[] = {{10, 0}};
constexpr ScaleEntry scale_738_1_{"atomic", "", "", ratio_738_1_, 0, 0};
constexpr const ScaleEntry* scale_738_[] = {&scale_738_0_, &scale_738_1_};
constexpr DefinitionEntry def_738_{"PRY2", 0, 1, scale_738_};
constexpr Ratio ratio_739_0_[] = {{10, 18}};
constexpr ScaleEntry scale_739_0_{"BOR2", "", "", ratio_739_0_, 0, 18};
constexpr Ratio ratio_739_1_[] = {{10, 0}};
constexpr ScaleEntry scale_739_1_{"atomic", "", "", ratio_739_1_, 0, 0};
constexpr const ScaleEntry* scale_739_[] = {&scale_739_0_, &scale_739_1_};
constexpr DefinitionEntry def_739_{"BOR2", 0, 1, scale_739_};
constexpr Ratio ratio_740_0_[] = {{10, 18}};
constexpr ScaleEntry scale_740_0_{"EER2", "", "", ratio_740_0_, 0, 18};
constexpr Ratio ratio_740_1_[] = {{10, 0}};
constexpr ScaleEntry scale_740_1_{"atomic", "", "", ratio_740_1_, 0, 0};
constexpr const ScaleEntry* scale_740_[] = {&scale_740_0_, &scale_740_1_};
constexpr DefinitionEntry def_740_{"EER2", 0, 1, scale_740_};
constexpr Ratio ratio_741_0_[] = {{10, 9}};
constexpr ScaleEntry scale_741_0_{"STLP2", "", "", ratio_741_0_, 0, 9};
constexpr Ratio ratio_741_1_[] = {{10, 0}};
constexpr ScaleEntry scale_741_1_{"atomic", "", "", ratio_741_1_, 0, 0};
constexpr const ScaleEntry* scale_741_[] = {&scale_741_0_, &scale_741_1_};
constexpr DefinitionEntry def_741_{"STLP2", 0, 1, scale_741_};
constexpr Ratio ratio_742_0_[] = {{10, 10}};
constexpr ScaleEntry scale_742_0_{"YOUC2", "", "", ratio_742_0_, 0, 10};
constexpr Ratio ratio_742_1_[] = {{10, 0}};
constexpr ScaleEntry scale_742_1_{"atomic", "", "", ratio_742_1_, 0, 0};
constexpr const ScaleEntry* scale_742_[] = {&scale_742_0_, &scale_742_1_};
constexpr DefinitionEntry def_742_{"YOUC2", 0, 1, scale_742_};
constexpr Ratio ratio_743_0_[] = {{10, 18}};
constexpr ScaleEntry scale_743_0_{"MSV2", "", "", ratio_743_0_, 0, 18};
constexpr Ratio ratio_743_1_[] = {{10, 0}};
constexpr ScaleEntry scale_743_1_{"atomic", "", "", ratio_743_1_, 0, 0};
constexpr const ScaleEntry* scale_743_[] = {&scale_743_0_, &scale_743_1_};
constexpr DefinitionEntry def_743_{"MSV2", 0, 1, scale_743_};
constexpr Ratio ratio_744_0_[] = {{10, 18}};
constexpr ScaleEntry scale_744_0_{"VIDYA2", "", "", ratio_744_0_, 0, 18};
constexpr Ratio ratio_744_1_[] = {{10, 0}};
constexpr ScaleEntry scale_744_1_{"atomic", "", "", ratio_744_1_, 0, 0};
constexpr const ScaleEntry* scale_744_[] = {&scale_744_0_, &scale_744_1_};
constexpr DefinitionEntry def_744_{"VIDYA2", 0, 1, scale_744_};
constexpr Ratio ratio_745_0_[] = {{10, 8}};
constexpr ScaleEntry scale_745_0_{"COVAL2", "", "", ratio_745_0_, 0, 8};
constexpr Ratio ratio_745_1_[] = {{10, 0}};
constexpr ScaleEntry scale_745_1_{"atomic", "", "", ratio_745_1_, 0, 0};
constexpr const ScaleEntry* scale_745_[] = {&scale_745_0_, &scale_745_1_};
constexpr DefinitionEntry def_745_{"COVAL2", 0, 1, scale_745_};
constexpr Ratio ratio_746_0_[] = {{10, 18}};
constexpr ScaleEntry scale_746_0_{"UGASJAN21", "", "", ratio_746_0_, 0, 18};
constexpr Ratio ratio_746_1_[] = {{10, 0}};
constexpr ScaleEntry scale_746_1_{"atomic", "", "", ratio_746_1_, 0, 0};
constexpr const ScaleEntry* scale_746_[] = {&scale_746_0_, &scale_746_1_};
constexpr DefinitionEntry def_746_{"UGASJAN21", 0, 1, scale_746_};
constexpr Ratio ratio_747_0_[] = {{10, 8}};
constexpr ScaleEntry scale_747_0_{"LTO2", "", "", ratio_747_0_, 0, 8};
constexpr Ratio ratio_747_1_[] = {{10, 0}};
constexpr ScaleEntry scale_747_1_{"atomic", "", "", ratio_747_1_, 0, 0};
constexpr const ScaleEntry* scale_747_[] = {&scale_747_0_, &scale_747_1_};
constexpr DefinitionEntry def_747_{"LTO2", 0, 1, scale_747_};
constexpr Ratio ratio_748_0_[] = {{10, 18}};
constexpr ScaleEntry scale_748_0_{"CLL2", "", "", ratio_748_0_, 0, 18};
constexpr Ratio ratio_748_1_[] = {{10, 0}};
constexpr ScaleEntry scale_748_1_{"atomic", "", "", ratio_748_1_, 0, 0};
constexpr const ScaleEntry* scale_748_[] = {&scale_748_0_, &scale_748_1_};
constexpr DefinitionEntry def_748_{"CLL2", 0, 1, scale_748_};
constexpr Ratio ratio_749_0_[] = {{10, 18}};
constexpr ScaleEntry scale_749_0_{"BOOST2", "", "", ratio_749_0_, 0, 18};
constexpr Ratio ratio_749_1_[] = {{10, 0}};
constexpr ScaleEntry scale_749_1_{"atomic", "", "", ratio_749_1_, 0, 0};
constexpr const ScaleEntry* scale_749_[] = {&scale_749_0_, &scale_749_1_};
constexpr DefinitionEntry def_749_{"BOOST2", 0, 1, scale_749_};
constexpr Ratio ratio_750_0_[] = {{10, 18}};
constexpr ScaleEntry scale_750_0_{"LINA2", "", "", ratio_750_0_, 0, 18};
constexpr Ratio ratio_750_1_[] = {{10, 0}};
constexpr ScaleEntry scale_750_1_{"atomic", "", "", ratio_750_1_, 0, 0};
constexpr const ScaleEntry* scale_750_[] = {&scale_750_0_, &scale_750_1_};
constexpr DefinitionEntry def_750_{"LINA2", 0, 1, scale_750_};
constexpr Ratio ratio_751_0_[] = {{10, 18}};
constexpr ScaleEntry scale_751_0_{"KSEED2", "", "", ratio_751_0_, 0, 18};
constexpr Ratio ratio_751_1_[] = {{10, 0}};
constexpr ScaleEntry scale_751_1_{"atomic", "", "", ratio_751_1_, 0, 0};
constexpr const ScaleEntry* scale_751_[] = {&scale_751_0_, &scale_751_1_};
constexpr DefinitionEntry def_751_{"KSEED2", 0, 1, scale_751_};
constexpr Ratio ratio_752_0_[] = {{10, 6}};
constexpr ScaleEntry scale_752_0_{"DSWAP2", "", "", ratio_752_0_, 0, 6};
constexpr Ratio ratio_752_1_[] = {{10, 0}};
constexpr ScaleEntry scale_752_1_{"atomic", "", "", ratio_752_1_, 0, 0};
constexpr const ScaleEntry* scale_752_[] = {&scale_752_0_, &scale_752_1_};
constexpr DefinitionEntry def_752_{"DSWAP2", 0, 1, scale_752_};
constexpr Ratio ratio_753_0_[] = {{10, 18}};
constexpr ScaleEntry scale_753_0_{"GHST2", "", "", ratio_753_0_, 0, 18};
constexpr Ratio ratio_753_1_[] = {{10, 0}};
constexpr ScaleEntry scale_753_1_{"atomic", "", "", ratio_753_1_, 0, 0};
constexpr const ScaleEntry* scale_753_[] = {&scale_753_0_, &scale_753_1_};
constexpr DefinitionEntry def_753_{"GHST2", 0, 1, scale_753_};
constexpr Ratio ratio_754_0_[] = {{10, 9}};
constexpr ScaleEntry scale_754_0_{"RFY2", "", "", ratio_754_0_, 0, 9};
constexpr Ratio ratio_754_1_[] = {{10, 0}};
constexpr ScaleEntry scale_754_1_{"atomic", "", "", ratio_754_1_, 0, 0};
constexpr const ScaleEntry* scale_754_[] = {&scale_754_0_, &scale_754_1_};
constexpr DefinitionEntry def_754_{"RFY2", 0, 1, scale_754_};
constexpr Ratio ratio_755_0_[] = {{10, 18}};
constexpr ScaleEntry scale_755_0_{"PSK2", "", "", ratio_755_0_, 0, 18};
constexpr Ratio ratio_755_1_[] = {{10, 0}};
constexpr ScaleEntry scale_755_1_{"atomic", "", "", ratio_755_1_, 0, 0};
constexpr const ScaleEntry* scale_755_[] = {&scale_755_0_, &scale_755_1_};
constexpr DefinitionEntry def_755_{"PSK2", 0, 1, scale_755_};
constexpr Ratio ratio_756_0_[] = {{10, 18}};
constexpr ScaleEntry scale_756_0_{"FIRE2", "", "", ratio_756_0_, 0, 18};
constexpr Ratio ratio_756_1_[] = {{10, 0}};
constexpr ScaleEntry scale_756_1_{"atomic", "", "", ratio_756_1_, 0, 0};
constexpr const ScaleEntry* scale_756_[] = {&scale_756_0_, &scale_756_1_};
constexpr DefinitionEntry def_756_{"FIRE2", 0, 1, scale_756_};
constexpr Ratio ratio_757_0_[] = {{10, 18}};
constexpr ScaleEntry scale_757_0_{"KEK2", "", "", ratio_757_0_, 0, 18};
constexpr Ratio ratio_757_1_[] = {{10, 0}};
constexpr ScaleEntry scale_757_1_{"atomic", "", "", ratio_757_1_, 0, 0};
constexpr const ScaleEntry* scale_757_[] = {&scale_757_0_, &scale_757_1_};
constexpr DefinitionEntry def_757_{"KEK2", 0, 1, scale_757_};
constexpr Ratio ratio_758_0_[] = {{10, 8}};
constexpr ScaleEntry scale_758_0_{"LIMEX2", "", "", ratio_758_0_, 0, 8};
constexpr Ratio ratio_758_1_[] = {{10, 0}};
constexpr ScaleEntry scale_758_1_{"atomic", "", "", ratio_758_1_, 0, 0};
constexpr const ScaleEntry* scale_758_[] = {&scale_758_0_, &scale_758_1_};
constexpr DefinitionEntry def_758_{"LIMEX2", 0, 1, scale_758_};
constexpr Ratio ratio_759_0_[] = {{10, 18}};
constexpr ScaleEntry scale_759_0_{"YFKA2", "", "", ratio_759_0_, 0, 18};
constexpr Ratio ratio_759_1_[] = {{10, 0}};
constexpr ScaleEntry scale_759_1_{"atomic", "", "", ratio_759_1_, 0, 0};
constexpr const ScaleEntry* scale_759_[] = {&scale_759_0_, &scale_759_1_};
constexpr DefinitionEntry def_759_{"YFKA2", 0, 1, scale_759_};
constexpr Ratio ratio_760_0_[] = {{10, 18}};
constexpr ScaleEntry scale_760_0_{"REN2", "", "", ratio_760_0_, 0, 18};
constexpr Ratio ratio_760_1_[] = {{10, 0}};
constexpr ScaleEntry scale_760_1_{"atomic", "", "", ratio_760_1_, 0, 0};
constexpr const ScaleEntry* scale_760_[] = {&scale_760_0_, &scale_760_1_};
constexpr DefinitionEntry def_760_{"REN2", 0, 1, scale_760_};
constexpr Ratio ratio_761_0_[] = {{10, 18}};
constexpr ScaleEntry scale_761_0_{"OCN2", "", "", ratio_761_0_, 0, 18};
constexpr Ratio ratio_761_1_[] = {{10, 0}};
constexpr ScaleEntry scale_761_1_{"atomic", "", "", ratio_761_1_, 0, 0};
constexpr const ScaleEntry* scale_761_[] = {&scale_761_0_, &scale_761_1_};
constexpr DefinitionEntry def_761_{"OCN2", 0, 1, scale_761_};
constexpr Ratio ratio_762_0_[] = {{10, 8}};
constexpr ScaleEntry scale_762_0_{"YEA2", "", "", ratio_762_0_, 0, 8};
constexpr Ratio ratio_762_1_[] = {{10, 0}};
constexpr ScaleEntry scale_762_1_{"atomic", "", "", ratio_762_1_, 0, 0};
constexpr const ScaleEntry* scale_762_[] = {&scale_762_0_, &scale_762_1_};
constexpr DefinitionEntry def_762_{"YEA2", 0, 1, scale_762_};
constexpr Ratio ratio_763_0_[] = {{10, 18}};
constexpr ScaleEntry scale_763_0_{"NOTRUMP2", "", "", ratio_763_0_, 0, 18};
constexpr Ratio ratio_763_1_[] = {{10, 0}};
constexpr ScaleEntry scale_763_1_{"atomic", "", "", ratio_763_1_, 0, 0};
constexpr const ScaleEntry* scale_763_[] = {&scale_763_0_, &scale_763_1_};
constexpr DefinitionEntry def_763_{"NOTRUMP2", 0, 1, scale_763_};
constexpr Ratio ratio_764_0_[] = {{10, 18}};
constexpr ScaleEntry scale_764_0_{"YPLT2", "", "", ratio_764_0_, 0, 18};
constexpr Ratio ratio_764_1_[] = {{10, 0}};
constexpr ScaleEntry scale_764_1_{"atomic", "", "", ratio_764_1_, 0, 0};
constexpr const ScaleEntry* scale_764_[] = {&scale_764_0_, &scale_764_1_};
constexpr DefinitionEntry def_764_{"YPLT2", 0, 1, scale_764_};
constexpr Ratio ratio_765_0_[] = {{10, 8}};
constexpr ScaleEntry scale_765_0_{"GTF2", "", "", ratio_765_0_, 0, 8};
constexpr Ratio ratio_765_1_[] = {{10, 0}};
constexpr ScaleEntry scale_765_1_{"atomic", "", "", ratio_765_1_, 0, 0};
constexpr const ScaleEntry* scale_765_[] = {&scale_765_0_, &scale_765_1_};
constexpr DefinitionEntry def_765_{"GTF2", 0, 1, scale_765_};
constexpr Ratio ratio_766_0_[] = {{10, 18}};
constexpr ScaleEntry scale_766_0_{"XOR2", "", "", ratio_766_0_, 0, 18};
constexpr Ratio ratio_766_1_[] = {{10, 0}};
constexpr ScaleEntry scale_766_1_{"atomic", "", "", ratio_766_1_, 0, 0};
constexpr const ScaleEntry* scale_766_[] = {&scale_766_0_, &scale_766_1_};
constexpr DefinitionEntry def_766_{"XOR2", 0, 1, scale_766_};
constexpr Ratio ratio_767_0_[] = {{10, 18}};
constexpr ScaleEntry scale_767_0_{"EXE2", "", "", ratio_767_0_, 0, 18};
constexpr Ratio ratio_767_1_[] = {{10, 0}};
constexpr ScaleEntry scale_767_1_{"atomic", "", "", ratio_767_1_, 0, 0};
constexpr const ScaleEntry* scale_767_[] = {&scale_767_0_, &scale_767_1_};
constexpr DefinitionEntry def_767_{"EXE2", 0, 1, scale_767_};
constexpr Ratio ratio_768_0_[] = {{10, 18}};
constexpr ScaleEntry scale_768_0_{"PUSD2", "", "", ratio_768_0_, 0, 18};
constexpr Ratio ratio_768_1_[] = {{10, 0}};
constexpr ScaleEntry scale_768_1_{"atomic", "", "", ratio_768_1_, 0, 0};
constexpr const ScaleEntry* scale_768_[] = {&scale_768_0_, &scale_768_1_};
constexpr DefinitionEntry def_768_{"PUSD2", 0, 1, scale_768_};
constexpr Ratio ratio_769_0_[] = {{10, 18}};
constexpr ScaleEntry scale_769_0_{"COZOM2", "", "", ratio_769_0_, 0, 18};
constexpr Ratio ratio_769_1_[] = {{10, 0}};
constexpr ScaleEntry scale_769_1_{"atomic", "", "", ratio_769_1_, 0, 0};
constexpr const ScaleEntry* scale_769_[] = {&scale_769_0_, &scale_769_1_};
constexpr DefinitionEntry def_769_{"COZOM2", 0, 1, scale_769_};
constexpr Ratio ratio_770_0_[] = {{10, 8}};
constexpr ScaleEntry scale_770_0_{"SALT2", "", "", ratio_770_0_, 0, 8};
constexpr Ratio ratio_770_1_[] = {{10, 0}};
constexpr ScaleEntry scale_770_1_{"atomic", "", "", ratio_770_1_, 0, 0};
constexpr const ScaleEntry* scale_770_[] = {&scale_770_0_, &scale_770_1_};
constexpr DefinitionEntry def_770_{"SALT2", 0, 1, scale_770_};
constexpr Ratio ratio_771_0_[] = {{10, 18}};
constexpr ScaleEntry scale_771_0_{"WCOINBASEIOU2", "", "", ratio_771_0_, 0, 18};
constexpr Ratio ratio_771_1_[] = {{10, 0}};
constexpr ScaleEntry scale_771_1_{"atomic", "", "", ratio_771_1_, 0, 0};
constexpr const ScaleEntry* scale_771_[] = {&scale_771_0_, &scale_771_1_};
constexpr DefinitionEntry def_771_{"WCOINBASEIOU2", 0, 1, scale_771_};
constexpr Ratio ratio_772_0_[] = {{10, 18}};
constexpr ScaleEntry scale_772_0_{"DRGN2", "", "", ratio_772_0_, 0, 18};
constexpr Ratio ratio_772_1_[] = {{10, 0}};
constexpr ScaleEntry scale_772_1_{"atomic", "", "", ratio_772_1_, 0, 0};
constexpr const ScaleEntry* scale_772_[] = {&scale_772_0_, &scale_772_1_};
constexpr DefinitionEntry def_772_{"DRGN2", 0, 1, scale_772_};
constexpr Ratio ratio_773_0_[] = {{10, 8}};
constexpr ScaleEntry scale_773_0_{"FUN2", "", "", ratio_773_0_, 0, 8};
constexpr Ratio ratio_773_1_[] = {{10, 0}};
constexpr ScaleEntry scale_773_1_{"atomic", "", "", ratio_773_1_, 0, 0};
constexpr const ScaleEntry* scale_773_[] = {&scale_773_0_, &scale_773_1_};
constexpr DefinitionEntry def_773_{"FUN2", 0, 1, scale_773_};
constexpr Ratio ratio_774_0_[] = {{10, 18}};
constexpr ScaleEntry scale_774_0_{"NOAHP2", "", "", ratio_774_0_, 0, 18};
constexpr Ratio ratio_774_1_[] = {{10, 0}};
constexpr ScaleEntry scale_774_1_{"atomic", "", "", ratio_774_1_, 0, 0};
constexpr const ScaleEntry* scale_774_[] = {&scale_774_0_, &scale_774_1_};
constexpr DefinitionEntry def_774_{"NOAHP2", 0, 1, scale_774_};
constexpr Ratio ratio_775_0_[] = {{10, 18}};
constexpr ScaleEntry scale_775_0_{"KOMP2", "", "", ratio_775_0_, 0, 18};
constexpr Ratio ratio_775_1_[] = {{10, 0}};
constexpr ScaleEntry scale_775_1_{"atomic", "", "", ratio_775_1_, 0, 0};
constexpr const ScaleEntry* scale_775_[] = {&scale_775_0_, &scale_775_1_};
constexpr DefinitionEntry def_775_{"KOMP2", 0, 1, scale_775_};
constexpr Ratio ratio_776_0_[] = {{10, 18}};
constexpr ScaleEntry scale_776_0_{"MTN2", "", "", ratio_776_0_, 0, 18};
constexpr Ratio ratio_776_1_[] = {{10, 0}};
constexpr ScaleEntry scale_776_1_{"atomic", "", "", ratio_776_1_, 0, 0};
constexpr const ScaleEntry* scale_776_[] = {&scale_776_0_, &scale_776_1_};
constexpr DefinitionEntry def_776_{"MTN2", 0, 1, scale_776_};
constexpr Ratio ratio_777_0_[] = {{10, 8}};
constexpr ScaleEntry scale_777_0_{"CVC2", "", "", ratio_777_0_, 0, 8};
constexpr Ratio ratio_777_1_[] = {{10, 0}};
constexpr ScaleEntry scale_777_1_{"atomic", "", "", ratio_777_1_, 0, 0};
constexpr const ScaleEntry* scale_777_[] = {&scale_777_0_, &scale_777_1_};
constexpr DefinitionEntry def_777_{"CVC2", 0, 1, scale_777_};
constexpr Ratio ratio_778_0_[] = {{10, 18}};
constexpr ScaleEntry scale_778_0_{"AAPL2", "", "", ratio_778_0_, 0, 18};
constexpr Ratio ratio_778_1_[] = {{10, 0}};
constexpr ScaleEntry scale_778_1_{"atomic", "", "", ratio_778_1_, 0, 0};
constexpr const ScaleEntry* scale_778_[] = {&scale_778_0_, &scale_778_1_};
constexpr DefinitionEntry def_778_{"AAPL2", 0, 1, scale_778_};
constexpr Ratio ratio_779_0_[] = {{10, 9}};
constexpr ScaleEntry scale_779_0_{"REBASE2", "", "", ratio_779_0_, 0, 9};
constexpr Ratio ratio_779_1_[] = {{10, 0}};
constexpr ScaleEntry scale_779_1_{"atomic", "", "", ratio_779_1_, 0, 0};
constexpr const ScaleEntry* scale_779_[] = {&scale_779_0_, &scale_779_1_};
constexpr DefinitionEntry def_779_{"REBASE2", 0, 1, scale_779_};
constexpr Ratio ratio_780_0_[] = {{10, 18}};
constexpr ScaleEntry scale_780_0_{"NOODLE2", "", "", ratio_780_0_, 0, 18};
constexpr Ratio ratio_780_1_[] = {{10, 0}};
constexpr ScaleEntry scale_780_1_{"atomic", "", "", ratio_780_1_, 0, 0};
constexpr const ScaleEntry* scale_780_[] = {&scale_780_0_, &scale_780_1_};
constexpr DefinitionEntry def_780_{"NOODLE2", 0, 1, scale_780_};
constexpr Ratio ratio_781_0_[] = {{10, 8}};
constexpr ScaleEntry scale_781_0_{"MNE2", "", "", ratio_781_0_, 0, 8};
constexpr Ratio ratio_781_1_[] = {{10, 0}};
constexpr ScaleEntry scale_781_1_{"atomic", "", "", ratio_781_1_, 0, 0};
constexpr const ScaleEntry* scale_781_[] = {&scale_781_0_, &scale_781_1_};
constexpr DefinitionEntry def_781_{"MNE2", 0, 1, scale_781_};
constexpr Ratio ratio_782_0_[] = {{10, 18}};
constexpr ScaleEntry scale_782_0_{"BPLC2", "", "", ratio_782_0_, 0, 18};
constexpr Ratio ratio_782_1_[] = {{10, 0}};
constexpr ScaleEntry scale_782_1_{"atomic", "", "", ratio_782_1_, 0, 0};
constexpr const ScaleEntry* scale_782_[] = {&scale_782_0_, &scale_782_1_};
constexpr DefinitionEntry def_782_{"BPLC2", 0, 1, scale_782_};
constexpr Ratio ratio_783_0_[] = {{10, 4}};
constexpr ScaleEntry scale_783_0_{"ISIKC2", "", "", ratio_783_0_, 0, 4};
constexpr Ratio ratio_783_1_[] = {{10, 0}};
constexpr ScaleEntry scale_783_1_{"atomic", "", "", ratio_783_1_, 0, 0};
constexpr const ScaleEntry* scale_783_[] = {&scale_783_0_, &scale_783_1_};
constexpr DefinitionEntry def_783_{"ISIKC2", 0, 1, scale_783_};
constexpr Ratio ratio_784_0_[] = {{10, 18}};
constexpr ScaleEntry scale_784_0_{"PICKLE2", "", "", ratio_784_0_, 0, 18};
constexpr Ratio ratio_784_1_[] = {{10, 0}};
constexpr ScaleEntry scale_784_1_{"atomic", "", "", ratio_784_1_, 0, 0};
constexpr const ScaleEntry* scale_784_[] = {&scale_784_0_, &scale_784_1_};
constexpr DefinitionEntry def_784_{"PICKLE2", 0, 1, scale_784_};
constexpr Ratio ratio_785_0_[] = {{10, 18}};
constexpr ScaleEntry scale_785_0_{"SPANK2", "", "", ratio_785_0_, 0, 18};
constexpr Ratio ratio_785_1_[] = {{10, 0}};
constexpr ScaleEntry scale_785_1_{"atomic", "", "", ratio_785_1_, 0, 0};
constexpr const ScaleEntry* scale_785_[] = {&scale_785_0_, &scale_785_1_};
constexpr DefinitionEntry def_785_{"SPANK2", 0, 1, scale_785_};
constexpr Ratio ratio_786_0_[] = {{10, 18}};
constexpr ScaleEntry scale_786_0_{"CAP2", "", "", ratio_786_0_, 0, 18};
constexpr Ratio ratio_786_1_[] = {{10, 0}};
constexpr ScaleEntry scale_786_1_{"atomic", "", "", ratio_786_1_, 0, 0};
constexpr const ScaleEntry* scale_786_[] = {&scale_786_0_, &scale_786_1_};
constexpr DefinitionEntry def_786_{"CAP2", 0, 1, scale_786_};
constexpr Ratio ratio_787_0_[] = {{10, 18}};
constexpr ScaleEntry scale_787_0_{"DF2", "", "", ratio_787_0_, 0, 18};
constexpr Ratio ratio_787_1_[] = {{10, 0}};
constexpr ScaleEntry scale_787_1_{"atomic", "", "", ratio_787_1_, 0, 0};
constexpr const ScaleEntry* scale_787_[] = {&scale_787_0_, &scale_787_1_};
constexpr DefinitionEntry def_787_{"DF2", 0, 1, scale_787_};
constexpr Ratio ratio_788_0_[] = {{10, 18}};
constexpr ScaleEntry scale_788_0_{"DODO2", "", "", ratio_788_0_, 0, 18};
constexpr Ratio ratio_788_1_[] = {{10, 0}};
constexpr ScaleEntry scale_788_1_{"atomic", "", "", ratio_788_1_, 0, 0};
constexpr const ScaleEntry* scale_788_[] = {&scale_788_0_, &scale_788_1_};
constexpr DefinitionEntry def_788_{"DODO2", 0, 1, scale_788_};
constexpr Ratio ratio_789_0_[] = {{10, 18}};
constexpr ScaleEntry scale_789_0_{"VFI2", "", "", ratio_789_0_, 0, 18};
constexpr Ratio ratio_789_1_[] = {{10, 0}};
constexpr ScaleEntry scale_789_1_{"atomic", "", "", ratio_789_1_, 0, 0};
constexpr const ScaleEntry* scale_789_[] = {&scale_789_0_, &scale_789_1_};
constexpr DefinitionEntry def_789_{"VFI2", 0, 1, scale_789_};
constexpr Ratio ratio_790_0_[] = {{10, 18}};
constexpr ScaleEntry scale_790_0_{"USD2", "", "", ratio_790_0_, 0, 18};
constexpr Ratio ratio_790_1_[] = {{10, 0}};
constexpr ScaleEntry scale_790_1_{"atomic", "", "", ratio_790_1_, 0, 0};
constexpr const ScaleEntry* scale_790_[] = {&scale_790_0_, &scale_790_1_};
constexpr DefinitionEntry def_790_{"USD2", 0, 1, scale_790_};
constexpr Ratio ratio_791_0_[] = {{10, 18}};
constexpr ScaleEntry scale_791_0_{"MT2", "", "", ratio_791_0_, 0, 18};
constexpr Ratio ratio_791_1_[] = {{10, 0}};
constexpr ScaleEntry scale_791_1_{"atomic", "", "", ratio_791_1_, 0, 0};
constexpr const ScaleEntry* scale_791_[] = {&scale_791_0_, &scale_791_1_};
constexpr DefinitionEntry def_791_{"MT2", 0, 1, scale_791_};
constexpr Ratio ratio_792_0_[] = {{10, 8}};
constexpr ScaleEntry scale_792_0_{"SOLVE2", "", "", ratio_792_0_, 0, 8};
constexpr Ratio ratio_792_1_[] = {{10, 0}};
constexpr ScaleEntry scale_792_1_{"atomic", "", "", ratio_792_1_, 0, 0};
constexpr const ScaleEntry* scale_792_[] = {&scale_792_0_, &scale_792_1_};
constexpr DefinitionEntry def_792_{"SOLVE2", 0, 1, scale_792_};
constexpr Ratio ratio_793_0_[] = {{10, 15}};
constexpr ScaleEntry scale_793_0_{"NTRUMP2", "", "", ratio_793_0_, 0, 15};
constexpr Ratio ratio_793_1_[] = {{10, 0}};
constexpr ScaleEntry scale_793_1_{"atomic", "", "", ratio_793_1_, 0, 0};
constexpr const ScaleEntry* scale_793_[] = {&scale_793_0_, &scale_793_1_};
constexpr DefinitionEntry def_793_{"NTRUMP2", 0, 1, scale_793_};
constexpr Ratio ratio_794_0_[] = {{10, 18}};
constexpr ScaleEntry scale_794_0_{"FVT2", "", "", ratio_794_0_, 0, 18};
constexpr Ratio ratio_794_1_[] = {{10, 0}};
constexpr ScaleEntry scale_794_1_{"atomic", "", "", ratio_794_1_, 0, 0};
constexpr const ScaleEntry* scale_794_[] = {&scale_794_0_, &scale_794_1_};
constexpr DefinitionEntry def_794_{"FVT2", 0, 1, scale_794_};
constexpr Ratio ratio_795_0_[] = {{10, 18}};
constexpr ScaleEntry scale_795_0_{"BKX2", "", "", ratio_795_0_, 0, 18};
constexpr Ratio ratio_795_1_[] = {{10, 0}};
constexpr ScaleEntry scale_795_1_{"atomic", "", "", ratio_795_1_, 0, 0};
constexpr const ScaleEntry* scale_795_[] = {&scale_795_0_, &scale_795_1_};
constexpr DefinitionEntry def_795_{"BKX2", 0, 1, scale_795_};
constexpr Ratio ratio_796_0_[] = {{10, 18}};
constexpr ScaleEntry scale_796_0_{"YLAB2", "", "", ratio_796_0_, 0, 18};
constexpr Ratio ratio_796_1_[] = {{10, 0}};
constexpr ScaleEntry scale_796_1_{"atomic", "", "", ratio_796_1_, 0, 0};
constexpr const ScaleEntry* scale_796_[] = {&scale_796_0_, &scale_796_1_};
constexpr DefinitionEntry def_796_{"YLAB2", 0, 1, scale_796_};
constexpr Ratio ratio_797_0_[] = {{10, 18}};
constexpr ScaleEntry scale_797_0_{"VSN2", "", "", ratio_797_0_, 0, 18};
constexpr Ratio ratio_797_1_[] = {{10, 0}};
constexpr ScaleEntry scale_797_1_{"atomic", "", "", ratio_797_1_, 0, 0};
constexpr const ScaleEntry* scale_797_[] = {&scale_797_0_, &scale_797_1_};
constexpr DefinitionEntry def_797_{"VSN2", 0, 1, scale_797_};
constexpr Ratio ratio_798_0_[] = {{10, 18}};
constexpr ScaleEntry scale_798_0_{"OXT2", "", "", ratio_798_0_, 0, 18};
constexpr Ratio ratio_798_1_[] = {{10, 0}};
constexpr ScaleEntry scale_798_1_{"atomic", "", "", ratio_798_1_, 0, 0};
constexpr const ScaleEntry* scale_798_[] = {&scale_798_0_, &scale_798_1_};
constexpr DefinitionEntry def_798_{"OXT2", 0, 1, scale_798_};
constexpr Ratio ratio_799_0_[] = {{10, 18}};
constexpr ScaleEntry scale_799_0_{"PAXG2", "", "PAXG", ratio_799_0_, 0, 18};
constexpr Ratio ratio_799_1_[] = {{10, 0}};
constexpr ScaleEntry scale_799_1_{"atomic", "", "", ratio_799_1_, 0, 0};
constexpr const ScaleEntry* scale_799_[] = {&scale_799_0_, &scale_799_1_};
constexpr DefinitionEntry def_799_{"PAXG2", 0, 1, scale_799_};
constexpr Ratio ratio_800_0_[] = {{10, 8}};
constexpr ScaleEntry scale_800_0_{"BTCWH2", "", "", ratio_800_0_, 0, 8};
constexpr Ratio ratio_800_1_[] = {{10, 0}};
constexpr ScaleEntry scale_800_1_{"atomic", "", "", ratio_800_1_, 0, 0};
constexpr const ScaleEntry* scale_800_[] = {&scale_800_0_, &scale_800_1_};
constexpr DefinitionEntry def_800_{"BTCWH2", 0, 1, scale_800_};
constexpr Ratio ratio_801_0_[] = {{10, 8}};
constexpr ScaleEntry scale_801_0_{"RENBCH2", "", "", ratio_801_0_, 0, 8};
constexpr Ratio ratio_801_1_[] = {{10, 0}};
constexpr ScaleEntry scale_801_1_{"atomic", "", "", ratio_801_1_, 0, 0};
constexpr const ScaleEntry* scale_801_[] = {&scale_801_0_, &scale_801_1_};
constexpr DefinitionEntry def_801_{"RENBCH2", 0, 1, scale_801_};
constexpr Ratio ratio_802_0_[] = {{10, 18}};
constexpr ScaleEntry scale_802_0_{"CID2", "", "", ratio_802_0_, 0, 18};
constexpr Ratio ratio_802_1_[] = {{10, 0}};
constexpr ScaleEntry scale_802_1_{"atomic", "", "", ratio_802_1_, 0, 0};
constexpr const ScaleEntry* scale_802_[] = {&scale_802_0_, &scale_802_1_};
constexpr DefinitionEntry def_802_{"CID2", 0, 1, scale_802_};
constexpr Ratio ratio_803_0_[] = {{10, 18}};
constexpr ScaleEntry scale_803_0_{"MYTV2", "", "", ratio_803_0_, 0, 18};
constexpr Ratio ratio_803_1_[] = {{10, 0}};
constexpr ScaleEntry scale_803_1_{"atomic", "", "", ratio_803_1_, 0, 0};
constexpr const ScaleEntry* scale_803_[] = {&scale_803_0_, &scale_803_1_};
constexpr DefinitionEntry def_803_{"MYTV2", 0, 1, scale_803_};
constexpr Ratio ratio_804_0_[] = {{10, 18}};
constexpr ScaleEntry scale_804_0_{"BREE2", "", "", ratio_804_0_, 0, 18};
constexpr Ratio ratio_804_1_[] = {{10, 0}};
constexpr ScaleEntry scale_804_1_{"atomic", "", "", ratio_804_1_, 0, 0};
constexpr const ScaleEntry* scale_804_[] = {&scale_804_0_, &scale_804_1_};
constexpr DefinitionEntry def_804_{"BREE2", 0, 1, scale_804_};
constexpr Ratio ratio_805_0_[] = {{10, 18}};
constexpr ScaleEntry scale_805_0_{"KRL2", "", "", ratio_805_0_, 0, 18};
constexpr Ratio ratio_805_1_[] = {{10, 0}};
constexpr ScaleEntry scale_805_1_{"atomic", "", "", ratio_805_1_, 0, 0};
constexpr const ScaleEntry* scale_805_[] = {&scale_805_0_, &scale_805_1_};
constexpr DefinitionEntry def_805_{"KRL2", 0, 1, scale_805_};
constexpr Ratio ratio_806_0_[] = {{10, 18}};
constexpr ScaleEntry scale_806_0_{"OCB2", "", "", ratio_806_0_, 0, 18};
constexpr Ratio ratio_806_1_[] = {{10, 0}};
constexpr ScaleEntry scale_806_1_{"atomic", "", "", ratio_806_1_, 0, 0};
constexpr const ScaleEntry* scale_806_[] = {&scale_806_0_, &scale_806_1_};
constexpr DefinitionEntry def_806_{"OCB2", 0, 1, scale_806_};
constexpr Ratio ratio_807_0_[] = {{10, 18}};
constexpr ScaleEntry scale_807_0_{"COVER2", "", "", ratio_807_0_, 0, 18};
constexpr Ratio ratio_807_1_[] = {{10, 0}};
constexpr ScaleEntry scale_807_1_{"atomic", "", "", ratio_807_1_, 0, 0};
constexpr const ScaleEntry* scale_807_[] = {&scale_807_0_, &scale_807_1_};
constexpr DefinitionEntry def_807_{"COVER2", 0, 1, scale_807_};
constexpr Ratio ratio_808_0_[] = {{10, 18}};
constexpr ScaleEntry scale_808_0_{"YELD2", "", "", ratio_808_0_, 0, 18};
constexpr Ratio ratio_808_1_[] = {{10, 0}};
constexpr ScaleEntry scale_808_1_{"atomic", "", "", ratio_808_1_, 0, 0};
constexpr const ScaleEntry* scale_808_[] = {&scale_808_0_, &scale_808_1_};
constexpr DefinitionEntry def_808_{"YELD2", 0, 1, scale_808_};
constexpr Ratio ratio_809_0_[] = {{10, 18}};
constexpr ScaleEntry scale_809_0_{"WNRZ2", "", "", ratio_809_0_, 0, 18};
constexpr Ratio ratio_809_1_[] = {{10, 0}};
constexpr ScaleEntry scale_809_1_{"atomic", "", "", ratio_809_1_, 0, 0};
constexpr const ScaleEntry* scale_809_[] = {&scale_809_0_, &scale_809_1_};
constexpr DefinitionEntry def_809_{"WNRZ2", 0, 1, scale_809_};
constexpr Ratio ratio_810_0_[] = {{10, 18}};
constexpr ScaleEntry scale_810_0_{"WOO2", "", "", ratio_810_0_, 0, 18};
constexpr Ratio ratio_810_1_[] = {{10, 0}};
constexpr ScaleEntry scale_810_1_{"atomic", "", "", ratio_810_1_, 0, 0};
constexpr const ScaleEntry* scale_810_[] = {&scale_810_0_, &scale_810_1_};
constexpr DefinitionEntry def_810_{"WOO2", 0, 1, scale_810_};
constexpr Ratio ratio_811_0_[] = {{10, 18}};
constexpr ScaleEntry scale_811_0_{"DEGOV2", "", "", ratio_811_0_, 0, 18};
constexpr Ratio ratio_811_1_[] = {{10, 0}};
constexpr ScaleEntry scale_811_1_{"atomic", "", "", ratio_811_1_, 0, 0};
constexpr const ScaleEntry* scale_811_[] = {&scale_811_0_, &scale_811_1_};
constexpr DefinitionEntry def_811_{"DEGOV2", 0, 1, scale_811_};
constexpr Ratio ratio_812_0_[] = {{10, 18}};
constexpr ScaleEntry scale_812_0_{"FLUX2", "", "", ratio_812_0_, 0, 18};
constexpr Ratio ratio_812_1_[] = {{10, 0}};
constexpr ScaleEntry scale_812_1_{"atomic", "", "", ratio_812_1_, 0, 0};
constexpr const ScaleEntry* scale_812_[] = {&scale_812_0_, &scale_812_1_};
constexpr DefinitionEntry def_812_{"FLUX2", 0, 1, scale_812_};
constexpr Ratio ratio_813_0_[] = {{10, 18}};
constexpr ScaleEntry scale_813_0_{"YESP2", "", "", ratio_813_0_, 0, 18};
constexpr Ratio ratio_813_1_[] = {{10, 0}};
constexpr ScaleEntry scale_813_1_{"atomic", "", "", ratio_813_1_, 0, 0};
constexpr const ScaleEntry* scale_813_[] = {&scale_813_0_, &scale_813_1_};
constexpr DefinitionEntry def_813_{"YESP2", 0, 1, scale_813_};
constexpr Ratio ratio_814_0_[] = {{10, 8}};
constexpr ScaleEntry scale_814_0_{"SURF2", "", "", ratio_814_0_, 0, 8};
constexpr Ratio ratio_814_1_[] = {{10, 0}};
constexpr ScaleEntry scale_814_1_{"atomic", "", "", ratio_814_1_, 0, 0};
constexpr const ScaleEntry* scale_814_[] = {&scale_814_0_, &scale_814_1_};
constexpr DefinitionEntry def_814_{"SURF2", 0, 1, scale_814_};
constexpr Ratio ratio_815_0_[] = {{10, 6}};
constexpr ScaleEntry scale_815_0_{"WENB2", "", "", ratio_815_0_, 0, 6};
constexpr Ratio ratio_815_1_[] = {{10, 0}};
constexpr ScaleEntry scale_815_1_{"atomic", "", "", ratio_815_1_, 0, 0};
constexpr const ScaleEntry* scale_815_[] = {&scale_815_0_, &scale_815_1_};
constexpr DefinitionEntry def_815_{"WENB2", 0, 1, scale_815_};
constexpr Ratio ratio_816_0_[] = {{10, 18}};
constexpr ScaleEntry scale_816_0_{"FOUR2", "", "", ratio_816_0_, 0, 18};
constexpr Ratio ratio_816_1_[] = {{10, 0}};
constexpr ScaleEntry scale_816_1_{"atomic", "", "", ratio_816_1_, 0, 0};
constexpr const ScaleEntry* scale_816_[] = {&scale_816_0_, &scale_816_1_};
constexpr DefinitionEntry def_816_{"FOUR2", 0, 1, scale_816_};
constexpr Ratio ratio_817_0_[] = {{10, 18}};
constexpr ScaleEntry scale_817_0_{"YFIB2", "", "", ratio_817_0_, 0, 18};
constexpr Ratio ratio_817_1_[] = {{10, 0}};
constexpr ScaleEntry scale_817_1_{"atomic", "", "", ratio_817_1_, 0, 0};
constexpr const ScaleEntry* scale_817_[] = {&scale_817_0_, &scale_817_1_};
constexpr DefinitionEntry def_817_{"YFIB2", 0, 1, scale_817_};
constexpr Ratio ratio_818_0_[] = {{10, 6}};
constexpr ScaleEntry scale_818_0_{"SRM2", "", "", ratio_818_0_, 0, 6};
constexpr Ratio ratio_818_1_[] = {{10, 0}};
constexpr ScaleEntry scale_818_1_{"atomic", "", "", ratio_818_1_, 0, 0};
constexpr const ScaleEntry* scale_818_[] = {&scale_818_0_, &scale_818_1_};
constexpr DefinitionEntry def_818_{"SRM2", 0, 1, scale_818_};
constexpr Ratio ratio_819_0_[] = {{10, 6}};
constexpr ScaleEntry scale_819_0_{"SUP8EME2", "", "", ratio_819_0_, 0, 6};
constexpr Ratio ratio_819_1_[] = {{10, 0}};
constexpr ScaleEntry scale_819_1_{"atomic", "", "", ratio_819_1_, 0, 0};
constexpr const ScaleEntry* scale_819_[] = {&scale_819_0_, &scale_819_1_};
constexpr DefinitionEntry def_819_{"SUP8EME2", 0, 1, scale_819_};
constexpr Ratio ratio_820_0_[] = {{10, 8}};
constexpr ScaleEntry scale_820_0_{"CMCT2", "", "", ratio_820_0_, 0, 8};
constexpr Ratio ratio_820_1_[] = {{10, 0}};
constexpr ScaleEntry scale_820_1_{"atomic", "", "", ratio_820_1_, 0, 0};
constexpr const ScaleEntry* scale_820_[] = {&scale_820_0_, &scale_820_1_};
constexpr DefinitionEntry def_820_{"CMCT2", 0, 1, scale_820_};
constexpr Ratio ratio_821_0_[] = {{10, 18}};
constexpr ScaleEntry scale_821_0_{"RHEGIC2", "", "", ratio_821_0_, 0, 18};
constexpr Ratio ratio_821_1_[] = {{10, 0}};
constexpr ScaleEntry scale_821_1_{"atomic", "", "", ratio_821_1_, 0, 0};
constexpr const ScaleEntry* scale_821_[] = {&scale_821_0_, &scale_821_1_};
constexpr DefinitionEntry def_821_{"RHEGIC2", 0, 1, scale_821_};
constexpr Ratio ratio_822_0_[] = {{10, 18}};
constexpr ScaleEntry scale_822_0_{"PIGX2", "", "", ratio_822_0_, 0, 18};
constexpr Ratio ratio_822_1_[] = {{10, 0}};
constexpr ScaleEntry scale_822_1_{"atomic", "", "", ratio_822_1_, 0, 0};
constexpr const ScaleEntry* scale_822_[] = {&scale_822_0_, &scale_822_1_};
constexpr DefinitionEntry def_822_{"PIGX2", 0, 1, scale_822_};
constexpr Ratio ratio_823_0_[] = {{10, 18}};
constexpr ScaleEntry scale_823_0_{"BAST2", "", "", ratio_823_0_, 0, 18};
constexpr Ratio ratio_823_1_[] = {{10, 0}};
constexpr ScaleEntry scale_823_1_{"atomic", "", "", ratio_823_1_, 0, 0};
constexpr const ScaleEntry* scale_823_[] = {&scale_823_0_, &scale_823_1_};
constexpr DefinitionEntry def_823_{"BAST2", 0, 1, scale_823_};
constexpr Ratio ratio_824_0_[] = {{10, 18}};
constexpr ScaleEntry scale_824_0_{"GLF2", "", "", ratio_824_0_, 0, 18};
constexpr Ratio ratio_824_1_[] = {{10, 0}};
constexpr ScaleEntry scale_824_1_{"atomic", "", "", ratio_824_1_, 0, 0};
constexpr const ScaleEntry* scale_824_[] = {&scale_824_0_, &scale_824_1_};
constexpr DefinitionEntry def_824_{"GLF2", 0, 1, scale_824_};
constexpr Ratio ratio_825_0_[] = {{10, 18}};
constexpr ScaleEntry scale_825_0_{"TSD2", "", "", ratio_825_0_, 0, 18};
constexpr Ratio ratio_825_1_[] = {{10, 0}};
constexpr ScaleEntry scale_825_1_{"atomic", "", "", ratio_825_1_, 0, 0};
constexpr const ScaleEntry* scale_825_[] = {&scale_825_0_, &scale_825_1_};
constexpr DefinitionEntry def_825_{"TSD2", 0, 1, scale_825_};
constexpr Ratio ratio_826_0_[] = {{10, 8}};
constexpr ScaleEntry scale_826_0_{"TIME2", "", "", ratio_826_0_, 0, 8};
constexpr Ratio ratio_826_1_[] = {{10, 0}};
constexpr ScaleEntry scale_826_1_{"atomic", "", "", ratio_826_1_, 0, 0};
constexpr const ScaleEntry* scale_826_[] = {&scale_826_0_, &scale_826_1_};
constexpr DefinitionEntry def_826_{"TIME2", 0, 1, scale_826_};
constexpr Ratio ratio_827_0_[] = {{10, 0}};
constexpr ScaleEntry scale_827_0_{"GOM2", "", "", ratio_827_0_, 0, 0};
constexpr const ScaleEntry* scale_827_[] = {&scale_827_0_};
constexpr DefinitionEntry def_827_{"GOM2", 0, 0, scale_827_};
constexpr Ratio ratio_828_0_[] = {{10, 18}};
constexpr ScaleEntry scale_828_0_{"MAFI2", "", "", ratio_828_0_, 0, 18};
constexpr Ratio ratio_828_1_[] = {{10, 0}};
constexpr ScaleEntry scale_828_1_{"atomic", "", "", ratio_828_1_, 0, 0};
constexpr const ScaleEntry* scale_828_[] = {&scale_828_0_, &scale_828_1_};
constexpr DefinitionEntry def_828_{"MAFI2", 0, 1, scale_828_};
constexpr Ratio ratio_829_0_[] = {{10, 18}};
constexpr ScaleEntry scale_829_0_{"GOF2", "", "", ratio_829_0_, 0, 18};
constexpr Ratio ratio_829_1_[] = {{10, 0}};
constexpr ScaleEntry scale_829_1_{"atomic", "", "", ratio_829_1_, 0, 0};
constexpr const ScaleEntry* scale_829_[] = {&scale_829_0_, &scale_829_1_};
constexpr DefinitionEntry def_829_{"GOF2", 0, 1, scale_829_};
constexpr Ratio ratio_830_0_[] = {{10, 0}};
constexpr ScaleEntry scale_830_0_{"HAND2", "", "", ratio_830_0_, 0, 0};
constexpr const ScaleEntry* scale_830_[] = {&scale_830_0_};
constexpr DefinitionEntry def_830_{"HAND2", 0, 0, scale_830_};
constexpr Ratio ratio_831_0_[] = {{10, 18}};
constexpr ScaleEntry scale_831_0_{"YTHO2", "", "", ratio_831_0_, 0, 18};
constexpr Ratio ratio_831_1_[] = {{10, 0}};
constexpr ScaleEntry scale_831_1_{"atomic", "", "", ratio_831_1_, 0, 0};
constexpr const ScaleEntry* scale_831_[] = {&scale_831_0_, &scale_831_1_};
constexpr DefinitionEntry def_831_{"YTHO2", 0, 1, scale_831_};
constexpr Ratio ratio_832_0_[] = {{10, 18}};
constexpr ScaleEntry scale_832_0_{"CTSI2", "", "", ratio_832_0_, 0, 18};
constexpr Ratio ratio_832_1_[] = {{10, 0}};
constexpr ScaleEntry scale_832_1_{"atomic", "", "", ratio_832_1_, 0, 0};
constexpr const ScaleEntry* scale_832_[] = {&scale_832_0_, &scale_832_1_};
constexpr DefinitionEntry def_832_{"CTSI2", 0, 1, scale_832_};
constexpr Ratio ratio_833_0_[] = {{10, 2}};
constexpr ScaleEntry scale_833_0_{"LIBERTAS2", "", "", ratio_833_0_, 0, 2};
constexpr Ratio ratio_833_1_[] = {{10, 0}};
constexpr ScaleEntry scale_833_1_{"atomic", "", "", ratio_833_1_, 0, 0};
constexpr const ScaleEntry* scale_833_[] = {&scale_833_0_, &scale_833_1_};
constexpr DefinitionEntry def_833_{"LIBERTAS2", 0, 1, scale_833_};
constexpr Ratio ratio_834_0_[] = {{10, 6}};
constexpr ScaleEntry scale_834_0_{"XAUT2", "", "XAUt", ratio_834_0_, 0, 6};
constexpr Ratio ratio_834_1_[] = {{10, 0}};
constexpr ScaleEntry scale_834_1_{"atomic", "", "", ratio_834_1_, 0, 0};
constexpr const ScaleEntry* scale_834_[] = {&scale_834_0_, &scale_834_1_};
constexpr DefinitionEntry def_834_{"XAUT2", 0, 1, scale_834_};
constexpr Ratio ratio_835_0_[] = {{10, 3}};
constexpr ScaleEntry scale_835_0_{"NLINK2", "", "", ratio_835_0_, 0, 3};
constexpr Ratio ratio_835_1_[] = {{10, 0}};
constexpr ScaleEntry scale_835_1_{"atomic", "", "", ratio_835_1_, 0, 0};
constexpr const ScaleEntry* scale_835_[] = {&scale_835_0_, &scale_835_1_};
constexpr DefinitionEntry def_835_{"NLINK2", 0, 1, scale_835_};
constexpr Ratio ratio_836_0_[] = {{10, 18}};
constexpr ScaleEntry scale_836_0_{"FOAM2", "", "", ratio_836_0_, 0, 18};
constexpr Ratio ratio_836_1_[] = {{10, 0}};
constexpr ScaleEntry scale_836_1_{"atomic", "", "", ratio_836_1_, 0, 0};
constexpr const ScaleEntry* scale_836_[] = {&scale_836_0_, &scale_836_1_};
constexpr DefinitionEntry def_836_{"FOAM2", 0, 1, scale_836_};
constexpr Ratio ratio_837_0_[] = {{10, 18}};
constexpr ScaleEntry scale_837_0_{"USDQ2", "", "", ratio_837_0_, 0, 18};
constexpr Ratio ratio_837_1_[] = {{10, 0}};
constexpr ScaleEntry scale_837_1_{"atomic", "", "", ratio_837_1_, 0, 0};
constexpr const ScaleEntry* scale_837_[] = {&scale_837_0_, &scale_837_1_};
constexpr DefinitionEntry def_837_{"USDQ2", 0, 1, scale_837_};
constexpr Ratio ratio_838_0_[] = {{10, 18}};
constexpr ScaleEntry scale_838_0_{"VALUE2", "", "", ratio_838_0_, 0, 18};
constexpr Ratio ratio_838_1_[] = {{10, 0}};
constexpr ScaleEntry scale_838_1_{"atomic", "", "", ratio_838_1_, 0, 0};
constexpr const ScaleEntry* scale_838_[] = {&scale_838_0_, &scale_838_1_};
constexpr DefinitionEntry def_838_{"VALUE2", 0, 1, scale_838_};
constexpr Ratio ratio_839_0_[] = {{10, 18}};
constexpr ScaleEntry scale_839_0_{"QNT2", "", "QNT", ratio_839_0_, 0, 18};
constexpr Ratio ratio_839_1_[] = {{10, 0}};
constexpr ScaleEntry scale_839_1_{"atomic", "", "", ratio_839_1_, 0, 0};
constexpr const ScaleEntry* scale_839_[] = {&scale_839_0_, &scale_839_1_};
constexpr DefinitionEntry def_839_{"QNT2", 0, 1, scale_839_};
constexpr Ratio ratio_840_0_[] = {{10, 18}};
constexpr ScaleEntry scale_840_0_{"RLX2", "", "", ratio_840_0_, 0, 18};
constexpr Ratio ratio_840_1_[] = {{10, 0}};
constexpr ScaleEntry scale_840_1_{"atomic", "", "", ratio_840_1_, 0, 0};
constexpr const ScaleEntry* scale_840_[] = {&scale_840_0_, &scale_840_1_};
constexpr DefinitionEntry def_840_{"RLX2", 0, 1, scale_840_};
constexpr Ratio ratio_841_0_[] = {{10, 18}};
constexpr ScaleEntry scale_841_0_{"MITX2", "", "", ratio_841_0_, 0, 18};
constexpr Ratio ratio_841_1_[] = {{10, 0}};
constexpr ScaleEntry scale_841_1_{"atomic", "", "", ratio_841_1_, 0, 0};
constexpr const ScaleEntry* scale_841_[] = {&scale_841_0_, &scale_841_1_};
constexpr DefinitionEntry def_841_{"MITX2", 0, 1, scale_841_};
constexpr Ratio ratio_842_0_[] = {{10, 18}};
constexpr ScaleEntry scale_842_0_{"CYFM2", "", "", ratio_842_0_, 0, 18};
constexpr Ratio ratio_842_1_[] = {{10, 0}};
constexpr ScaleEntry scale_842_1_{"atomic", "", "", ratio_842_1_, 0, 0};
constexpr const ScaleEntry* scale_842_[] = {&scale_842_0_, &scale_842_1_};
constexpr DefinitionEntry def_842_{"CYFM2", 0, 1, scale_842_};
constexpr Ratio ratio_843_0_[] = {{10, 18}};
constexpr ScaleEntry scale_843_0_{"WZEC2", "", "", ratio_843_0_, 0, 18};
constexpr Ratio ratio_843_1_[] = {{10, 0}};
constexpr ScaleEntry scale_843_1_{"atomic", "", "", ratio_843_1_, 0, 0};
constexpr const ScaleEntry* scale_843_[] = {&scale_843_0_, &scale_843_1_};
constexpr DefinitionEntry def_843_{"WZEC2", 0, 1, scale_843_};
constexpr Ratio ratio_844_0_[] = {{10, 18}};
constexpr ScaleEntry scale_844_0_{"TBB2", "", "", ratio_844_0_, 0, 18};
constexpr Ratio ratio_844_1_[] = {{10, 0}};
constexpr ScaleEntry scale_844_1_{"atomic", "", "", ratio_844_1_, 0, 0};
constexpr const ScaleEntry* scale_844_[] = {&scale_844_0_, &scale_844_1_};
constexpr DefinitionEntry def_844_{"TBB2", 0, 1, scale_844_};
constexpr Ratio ratio_845_0_[] = {{10, 18}};
constexpr ScaleEntry scale_845_0_{"GZE2", "", "", ratio_845_0_, 0, 18};
constexpr Ratio ratio_845_1_[] = {{10, 0}};
constexpr ScaleEntry scale_845_1_{"atomic", "", "", ratio_845_1_, 0, 0};
constexpr const ScaleEntry* scale_845_[] = {&scale_845_0_, &scale_845_1_};
constexpr DefinitionEntry def_845_{"GZE2", 0, 1, scale_845_};
constexpr Ratio ratio_846_0_[] = {{10, 18}};
constexpr ScaleEntry scale_846_0_{"JUP2", "", "", ratio_846_0_, 0, 18};
constexpr Ratio ratio_846_1_[] = {{10, 0}};
constexpr ScaleEntry scale_846_1_{"atomic", "", "", ratio_846_1_, 0, 0};
constexpr const ScaleEntry* scale_846_[] = {&scale_846_0_, &scale_846_1_};
constexpr DefinitionEntry def_846_{"JUP2", 0, 1, scale_846_};
constexpr Ratio ratio_847_0_[] = {{10, 18}};
constexpr ScaleEntry scale_847_0_{"YEFIM2", "", "", ratio_847_0_, 0, 18};
constexpr Ratio ratio_847_1_[] = {{10, 0}};
constexpr ScaleEntry scale_847_1_{"atomic", "", "", ratio_847_1_, 0, 0};
constexpr const ScaleEntry* scale_847_[] = {&scale_847_0_, &scale_847_1_};
constexpr DefinitionEntry def_847_{"YEFIM2", 0, 1, scale_847_};
constexpr Ratio ratio_848_0_[] = {{10, 18}};
constexpr ScaleEntry scale_848_0_{"DISTX2", "", "", ratio_848_0_, 0, 18};
constexpr Ratio ratio_848_1_[] = {{10, 0}};
constexpr ScaleEntry scale_848_1_{"atomic", "", "", ratio_848_1_, 0, 0};
constexpr const ScaleEntry* scale_848_[] = {&scale_848_0_, &scale_848_1_};
constexpr DefinitionEntry def_848_{"DISTX2", 0, 1, scale_848_};
constexpr Ratio ratio_849_0_[] = {{10, 18}};
constexpr ScaleEntry scale_849_0_{"HTN2", "", "", ratio_849_0_, 0, 18};
constexpr Ratio ratio_849_1_[] = {{10, 0}};
constexpr ScaleEntry scale_849_1_{"atomic", "", "", ratio_849_1_, 0, 0};
constexpr const ScaleEntry* scale_849_[] = {&scale_849_0_, &scale_849_1_};
constexpr DefinitionEntry def_849_{"HTN2", 0, 1, scale_849_};
constexpr Ratio ratio_850_0_[] = {{10, 18}};
constexpr ScaleEntry scale_850_0_{"YUNO2", "", "", ratio_850_0_, 0, 18};
constexpr Ratio ratio_850_1_[] = {{10, 0}};
constexpr ScaleEntry scale_850_1_{"atomic", "", "", ratio_850_1_, 0, 0};
constexpr const ScaleEntry* scale_850_[] = {&scale_850_0_, &scale_850_1_};
constexpr DefinitionEntry def_850_{"YUNO2", 0, 1, scale_850_};
constexpr Ratio ratio_851_0_[] = {{10, 8}};
constexpr ScaleEntry scale_851_0_{"SPRKL2", "", "", ratio_851_0_, 0, 8};
constexpr Ratio ratio_851_1_[] = {{10, 0}};
constexpr ScaleEntry scale_851_1_{"atomic", "", "", ratio_851_1_, 0, 0};
constexpr const ScaleEntry* scale_851_[] = {&scale_851_0_, &scale_851_1_};
constexpr DefinitionEntry def_851_{"SPRKL2", 0, 1, scale_851_};
constexpr Ratio ratio_852_0_[] = {{10, 18}};
constexpr ScaleEntry scale_852_0_{"CBR2", "", "", ratio_852_0_, 0, 18};
constexpr Ratio ratio_852_1_[] = {{10, 0}};
constexpr ScaleEntry scale_852_1_{"atomic", "", "", ratio_852_1_, 0, 0};
constexpr const ScaleEntry* scale_852_[] = {&scale_852_0_, &scale_852_1_};
constexpr DefinitionEntry def_852_{"CBR2", 0, 1, scale_852_};
constexpr Ratio ratio_853_0_[] = {{10, 18}};
constexpr ScaleEntry scale_853_0_{"VETH2", "", "", ratio_853_0_, 0, 18};
constexpr Ratio ratio_853_1_[] = {{10, 0}};
constexpr ScaleEntry scale_853_1_{"atomic", "", "", ratio_853_1_, 0, 0};
constexpr const ScaleEntry* scale_853_[] = {&scale_853_0_, &scale_853_1_};
constexpr DefinitionEntry def_853_{"VETH2", 0, 1, scale_853_};
constexpr Ratio ratio_854_0_[] = {{10, 18}};
constexpr ScaleEntry scale_854_0_{"XVIX2", "", "", ratio_854_0_, 0, 18};
constexpr Ratio ratio_854_1_[] = {{10, 0}};
constexpr ScaleEntry scale_854_1_{"atomic", "", "", ratio_854_1_, 0, 0};
constexpr const ScaleEntry* scale_854_[] = {&scale_854_0_, &scale_854_1_};
constexpr DefinitionEntry def_854_{"XVIX2", 0, 1, scale_854_};
constexpr Ratio ratio_855_0_[] = {{10, 18}};
constexpr ScaleEntry scale_855_0_{"MODEX2", "", "", ratio_855_0_, 0, 18};
constexpr Ratio ratio_855_1_[] = {{10, 0}};
constexpr ScaleEntry scale_855_1_{"atomic", "", "", ratio_855_1_, 0, 0};
constexpr const ScaleEntry* scale_855_[] = {&scale_855_0_, &scale_855_1_};
constexpr DefinitionEntry def_855_{"MODEX2", 0, 1, scale_855_};
constexpr Ratio ratio_856_0_[] = {{10, 18}};
constexpr ScaleEntry scale_856_0_{"HXRO2", "", "", ratio_856_0_, 0, 18};
constexpr Ratio ratio_856_1_[] = {{10, 0}};
constexpr ScaleEntry scale_856_1_{"atomic", "", "", ratio_856_1_, 0, 0};
constexpr const ScaleEntry* scale_856_[] = {&scale_856_0_, &scale_856_1_};
constexpr DefinitionEntry def_856_{"HXRO2", 0, 1, scale_856_};
constexpr Ratio ratio_857_0_[] = {{10, 18}};
constexpr ScaleEntry scale_857_0_{"YFIII2", "", "", ratio_857_0_, 0, 18};
constexpr Ratio ratio_857_1_[] = {{10, 0}};
constexpr ScaleEntry scale_857_1_{"atomic", "", "", ratio_857_1_, 0, 0};
constexpr const ScaleEntry* scale_857_[] = {&scale_857_0_, &scale_857_1_};
constexpr DefinitionEntry def_857_{"YFIII2", 0, 1, scale_857_};
constexpr Ratio ratio_858_0_[] = {{10, 10}};
constexpr ScaleEntry scale_858_0_{"DAP2", "", "", ratio_858_0_, 0, 10};
constexpr Ratio ratio_858_1_[] = {{10, 0}};
constexpr ScaleEntry scale_858_1_{"atomic", "", "", ratio_858_1_, 0, 0};
constexpr const ScaleEntry* scale_858_[] = {&scale_858_0_, &scale_858_1_};
constexpr DefinitionEntry def_858_{"DAP2", 0, 1, scale_858_};
constexpr Ratio ratio_859_0_[] = {{10, 18}};
constexpr ScaleEntry scale_859_0_{"YUI2", "", "", ratio_859_0_, 0, 18};
constexpr Ratio ratio_859_1_[] = {{10, 0}};
constexpr ScaleEntry scale_859_1_{"atomic", "", "", ratio_859_1_, 0, 0};
constexpr const ScaleEntry* scale_859_[] = {&scale_859_0_, &scale_859_1_};
constexpr DefinitionEntry def_859_{"YUI2", 0, 1, scale_859_};
constexpr Ratio ratio_860_0_[] = {{10, 18}};
constexpr ScaleEntry scale_860_0_{"ORAI2", "", "", ratio_860_0_, 0, 18};
constexpr Ratio ratio_860_1_[] = {{10, 0}};
constexpr ScaleEntry scale_860_1_{"atomic", "", "", ratio_860_1_, 0, 0};
constexpr const ScaleEntry* scale_860_[] = {&scale_860_0_, &scale_860_1_};
constexpr DefinitionEntry def_860_{"ORAI2", 0, 1, scale_860_};
constexpr Ratio ratio_861_0_[] = {{10, 8}};
constexpr ScaleEntry scale_861_0_{"TRU2", "", "", ratio_861_0_, 0, 8};
constexpr Ratio ratio_861_1_[] = {{10, 0}};
constexpr ScaleEntry scale_861_1_{"atomic", "", "", ratio_861_1_, 0, 0};
constexpr const ScaleEntry* scale_861_[] = {&scale_861_0_, &scale_861_1_};
constexpr DefinitionEntry def_861_{"TRU2", 0, 1, scale_861_};
constexpr Ratio ratio_862_0_[] = {{10, 18}};
constexpr ScaleEntry scale_862_0_{"SLV2", "", "", ratio_862_0_, 0, 18};
constexpr Ratio ratio_862_1_[] = {{10, 0}};
constexpr ScaleEntry scale_862_1_{"atomic", "", "", ratio_862_1_, 0, 0};
constexpr const ScaleEntry* scale_862_[] = {&scale_862_0_, &scale_862_1_};
constexpr DefinitionEntry def_862_{"SLV2", 0, 1, scale_862_};
constexpr Ratio ratio_863_0_[] = {{10, 18}};
constexpr ScaleEntry scale_863_0_{"SAS2", "", "", ratio_863_0_, 0, 18};
constexpr Ratio ratio_863_1_[] = {{10, 0}};
constexpr ScaleEntry scale_863_1_{"atomic", "", "", ratio_863_1_, 0, 0};
constexpr const ScaleEntry* scale_863_[] = {&scale_863_0_, &scale_863_1_};
constexpr DefinitionEntry def_863_{"SAS2", 0, 1, scale_863_};
constexpr Ratio ratio_864_0_[] = {{10, 6}};
constexpr ScaleEntry scale_864_0_{"FCBTC2", "", "", ratio_864_0_, 0, 6};
constexpr Ratio ratio_864_1_[] = {{10, 0}};
constexpr ScaleEntry scale_864_1_{"atomic", "", "", ratio_864_1_, 0, 0};
constexpr const ScaleEntry* scale_864_[] = {&scale_864_0_, &scale_864_1_};
constexpr DefinitionEntry def_864_{"FCBTC2", 0, 1, scale_864_};
constexpr Ratio ratio_865_0_[] = {{10, 18}};
constexpr ScaleEntry scale_865_0_{"RIGEL2", "", "", ratio_865_0_, 0, 18};
constexpr Ratio ratio_865_1_[] = {{10, 0}};
constexpr ScaleEntry scale_865_1_{"atomic", "", "", ratio_865_1_, 0, 0};
constexpr const ScaleEntry* scale_865_[] = {&scale_865_0_, &scale_865_1_};
constexpr DefinitionEntry def_865_{"RIGEL2", 0, 1, scale_865_};
constexpr Ratio ratio_866_0_[] = {{10, 18}};
constexpr ScaleEntry scale_866_0_{"KEY2", "", "", ratio_866_0_, 0, 18};
constexpr Ratio ratio_866_1_[] = {{10, 0}};
constexpr ScaleEntry scale_866_1_{"atomic", "", "", ratio_866_1_, 0, 0};
constexpr const ScaleEntry* scale_866_[] = {&scale_866_0_, &scale_866_1_};
constexpr DefinitionEntry def_866_{"KEY2", 0, 1, scale_866_};
constexpr Ratio ratio_867_0_[] = {{10, 18}};
constexpr ScaleEntry scale_867_0_{"KASSIAHOME2", "", "", ratio_867_0_, 0, 18};
constexpr Ratio ratio_867_1_[] = {{10, 0}};
constexpr ScaleEntry scale_867_1_{"atomic", "", "", ratio_867_1_, 0, 0};
constexpr const ScaleEntry* scale_867_[] = {&scale_867_0_, &scale_867_1_};
constexpr DefinitionEntry def_867_{"KASSIAHOME2", 0, 1, scale_867_};
constexpr Ratio ratio_868_0_[] = {{10, 18}};
constexpr ScaleEntry scale_868_0_{"KEY3", "", "", ratio_868_0_, 0, 18};
constexpr Ratio ratio_868_1_[] = {{10, 0}};
constexpr ScaleEntry scale_868_1_{"atomic", "", "", ratio_868_1_, 0, 0};
constexpr const ScaleEntry* scale_868_[] = {&scale_868_0_, &scale_868_1_};
constexpr DefinitionEntry def_868_{"KEY3", 0, 1, scale_868_};
constexpr Ratio ratio_869_0_[] = {{10, 18}};
constexpr ScaleEntry scale_869_0_{"MYST2", "", "", ratio_869_0_, 0, 18};
constexpr Ratio ratio_869_1_[] = {{10, 0}};
constexpr ScaleEntry scale_869_1_{"atomic", "", "", ratio_869_1_, 0, 0};
constexpr const ScaleEntry* scale_869_[] = {&scale_869_0_, &scale_869_1_};
constexpr DefinitionEntry def_869_{"MYST2", 0, 1, scale_869_};
constexpr Ratio ratio_870_0_[] = {{10, 18}};
constexpr ScaleEntry scale_870_0_{"PPBLZ2", "", "", ratio_870_0_, 0, 18};
constexpr Ratio ratio_870_1_[] = {{10, 0}};
constexpr ScaleEntry scale_870_1_{"atomic", "", "", ratio_870_1_, 0, 0};
constexpr const ScaleEntry* scale_870_[] = {&scale_870_0_, &scale_870_1_};
constexpr DefinitionEntry def_870_{"PPBLZ2", 0, 1, scale_870_};
constexpr Ratio ratio_871_0_[] = {{10, 18}};
constexpr ScaleEntry scale_871_0_{"ONE2", "", "", ratio_871_0_, 0, 18};
constexpr Ratio ratio_871_1_[] = {{10, 0}};
constexpr ScaleEntry scale_871_1_{"atomic", "", "", ratio_871_1_, 0, 0};
constexpr const ScaleEntry* scale_871_[] = {&scale_871_0_, &scale_871_1_};
constexpr DefinitionEntry def_871_{"ONE2", 0, 1, scale_871_};
constexpr Ratio ratio_872_0_[] = {{10, 19}};
constexpr ScaleEntry scale_872_0_{"MINI2", "", "", ratio_872_0_, 0, 19};
constexpr Ratio ratio_872_1_[] = {{10, 0}};
constexpr ScaleEntry scale_872_1_{"atomic", "", "", ratio_872_1_, 0, 0};
constexpr const ScaleEntry* scale_872_[] = {&scale_872_0_, &scale_872_1_};
constexpr DefinitionEntry def_872_{"MINI2", 0, 1, scale_872_};
constexpr Ratio ratio_873_0_[] = {{10, 18}};
constexpr ScaleEntry scale_873_0_{"AMB2", "", "", ratio_873_0_, 0, 18};
constexpr Ratio ratio_873_1_[] = {{10, 0}};
constexpr ScaleEntry scale_873_1_{"atomic", "", "", ratio_873_1_, 0, 0};
constexpr const ScaleEntry* scale_873_[] = {&scale_873_0_, &scale_873_1_};
constexpr DefinitionEntry def_873_{"AMB2", 0, 1, scale_873_};
constexpr Ratio ratio_874_0_[] = {{10, 8}};
constexpr ScaleEntry scale_874_0_{"CETH2", "", "", ratio_874_0_, 0, 8};
constexpr Ratio ratio_874_1_[] = {{10, 0}};
constexpr ScaleEntry scale_874_1_{"atomic", "", "", ratio_874_1_, 0, 0};
constexpr const ScaleEntry* scale_874_[] = {&scale_874_0_, &scale_874_1_};
constexpr DefinitionEntry def_874_{"CETH2", 0, 1, scale_874_};
constexpr Ratio ratio_875_0_[] = {{10, 18}};
constexpr ScaleEntry scale_875_0_{"LST3", "", "", ratio_875_0_, 0, 18};
constexpr Ratio ratio_875_1_[] = {{10, 0}};
constexpr ScaleEntry scale_875_1_{"atomic", "", "", ratio_875_1_, 0, 0};
constexpr const ScaleEntry* scale_875_[] = {&scale_875_0_, &scale_875_1_};
constexpr DefinitionEntry def_875_{"LST3", 0, 1, scale_875_};
constexpr Ratio ratio_876_0_[] = {{10, 18}};
constexpr ScaleEntry scale_876_0_{"PRDZ2", "", "", ratio_876_0_, 0, 18};
constexpr Ratio ratio_876_1_[] = {{10, 0}};
constexpr ScaleEntry scale_876_1_{"atomic", "", "", ratio_876_1_, 0, 0};
constexpr const ScaleEntry* scale_876_[] = {&scale_876_0_, &scale_876_1_};
constexpr DefinitionEntry def_876_{"PRDZ2", 0, 1, scale_876_};
constexpr Ratio ratio_877_0_[] = {{10, 18}};
constexpr ScaleEntry scale_877_0_{"FTM2", "", "FTM", ratio_877_0_, 0, 18};
constexpr Ratio ratio_877_1_[] = {{10, 0}};
constexpr ScaleEntry scale_877_1_{"atomic", "", "", ratio_877_1_, 0, 0};
constexpr const ScaleEntry* scale_877_[] = {&scale_877_0_, &scale_877_1_};
constexpr DefinitionEntry def_877_{"FTM2", 0, 1, scale_877_};
constexpr Ratio ratio_878_0_[] = {{10, 18}};
constexpr ScaleEntry scale_878_0_{"MCB2", "", "", ratio_878_0_, 0, 18};
constexpr Ratio ratio_878_1_[] = {{10, 0}};
constexpr ScaleEntry scale_878_1_{"atomic", "", "", ratio_878_1_, 0, 0};
constexpr const ScaleEntry* scale_878_[] = {&scale_878_0_, &scale_878_1_};
constexpr DefinitionEntry def_878_{"MCB2", 0, 1, scale_878_};
constexpr Ratio ratio_879_0_[] = {{10, 18}};
constexpr ScaleEntry scale_879_0_{"DEFL2", "", "", ratio_879_0_, 0, 18};
constexpr Ratio ratio_879_1_[] = {{10, 0}};
constexpr ScaleEntry scale_879_1_{"atomic", "", "", ratio_879_1_, 0, 0};
constexpr const ScaleEntry* scale_879_[] = {&scale_879_0_, &scale_879_1_};
constexpr DefinitionEntry def_879_{"DEFL2", 0, 1, scale_879_};
constexpr Ratio ratio_880_0_[] = {{10, 4}};
constexpr ScaleEntry scale_880_0_{"CHERRY2", "", "", ratio_880_0_, 0, 4};
constexpr Ratio ratio_880_1_[] = {{10, 0}};
constexpr ScaleEntry scale_880_1_{"atomic", "", "", ratio_880_1_, 0, 0};
constexpr const ScaleEntry* scale_880_[] = {&scale_880_0_, &scale_880_1_};
constexpr DefinitionEntry def_880_{"CHERRY2", 0, 1, scale_880_};
constexpr Ratio ratio_881_0_[] = {{10, 18}};
constexpr ScaleEntry scale_881_0_{"MBN2", "", "", ratio_881_0_, 0, 18};
constexpr Ratio ratio_881_1_[] = {{10, 0}};
constexpr ScaleEntry scale_881_1_{"atomic", "", "", ratio_881_1_, 0, 0};
constexpr const ScaleEntry* scale_881_[] = {&scale_881_0_, &scale_881_1_};
constexpr DefinitionEntry def_881_{"MBN2", 0, 1, scale_881_};
constexpr Ratio ratio_882_0_[] = {{10, 18}};
constexpr ScaleEntry scale_882_0_{"BDT2", "", "", ratio_882_0_, 0, 18};
constexpr Ratio ratio_882_1_[] = {{10, 0}};
constexpr ScaleEntry scale_882_1_{"atomic", "", "", ratio_882_1_, 0, 0};
constexpr const ScaleEntry* scale_882_[] = {&scale_882_0_, &scale_882_1_};
constexpr DefinitionEntry def_882_{"BDT2", 0, 1, scale_882_};
constexpr Ratio ratio_883_0_[] = {{10, 9}};
constexpr ScaleEntry scale_883_0_{"DGX2", "", "", ratio_883_0_, 0, 9};
constexpr Ratio ratio_883_1_[] = {{10, 0}};
constexpr ScaleEntry scale_883_1_{"atomic", "", "", ratio_883_1_, 0, 0};
constexpr const ScaleEntry* scale_883_[] = {&scale_883_0_, &scale_883_1_};
constexpr DefinitionEntry def_883_{"DGX2", 0, 1, scale_883_};
constexpr Ratio ratio_884_0_[] = {{10, 18}};
constexpr ScaleEntry scale_884_0_{"YFD2", "", "", ratio_884_0_, 0, 18};
constexpr Ratio ratio_884_1_[] = {{10, 0}};
constexpr ScaleEntry scale_884_1_{"atomic", "", "", ratio_884_1_, 0, 0};
constexpr const ScaleEntry* scale_884_[] = {&scale_884_0_, &scale_884_1_};
constexpr DefinitionEntry def_884_{"YFD2", 0, 1, scale_884_};
constexpr Ratio ratio_885_0_[] = {{10, 18}};
constexpr ScaleEntry scale_885_0_{"3CS2", "", "", ratio_885_0_, 0, 18};
constexpr Ratio ratio_885_1_[] = {{10, 0}};
constexpr ScaleEntry scale_885_1_{"atomic", "", "", ratio_885_1_, 0, 0};
constexpr const ScaleEntry* scale_885_[] = {&scale_885_0_, &scale_885_1_};
constexpr DefinitionEntry def_885_{"3CS2", 0, 1, scale_885_};
constexpr Ratio ratio_886_0_[] = {{10, 18}};
constexpr ScaleEntry scale_886_0_{"USDGLO2", "", "", ratio_886_0_, 0, 18};
constexpr Ratio ratio_886_1_[] = {{10, 0}};
constexpr ScaleEntry scale_886_1_{"atomic", "", "", ratio_886_1_, 0, 0};
constexpr const ScaleEntry* scale_886_[] = {&scale_886_0_, &scale_886_1_};
constexpr DefinitionEntry def_886_{"USDGLO2", 0, 1, scale_886_};
constexpr Ratio ratio_887_0_[] = {{10, 18}};
constexpr ScaleEntry scale_887_0_{"CELR2", "", "", ratio_887_0_, 0, 18};
constexpr Ratio ratio_887_1_[] = {{10, 0}};
constexpr ScaleEntry scale_887_1_{"atomic", "", "", ratio_887_1_, 0, 0};
constexpr const ScaleEntry* scale_887_[] = {&scale_887_0_, &scale_887_1_};
constexpr DefinitionEntry def_887_{"CELR2", 0, 1, scale_887_};
constexpr Ratio ratio_888_0_[] = {{10, 18}};
constexpr ScaleEntry scale_888_0_{"GRG2", "", "", ratio_888_0_, 0, 18};
constexpr Ratio ratio_888_1_[] = {{10, 0}};
constexpr ScaleEntry scale_888_1_{"atomic", "", "", ratio_888_1_, 0, 0};
constexpr const ScaleEntry* scale_888_[] = {&scale_888_0_, &scale_888_1_};
constexpr DefinitionEntry def_888_{"GRG2", 0, 1, scale_888_};
constexpr Ratio ratio_889_0_[] = {{10, 18}};
constexpr ScaleEntry scale_889_0_{"OPT2", "", "", ratio_889_0_, 0, 18};
constexpr Ratio ratio_889_1_[] = {{10, 0}};
constexpr ScaleEntry scale_889_1_{"atomic", "", "", ratio_889_1_, 0, 0};
constexpr const ScaleEntry* scale_889_[] = {&scale_889_0_, &scale_889_1_};
constexpr DefinitionEntry def_889_{"OPT2", 0, 1, scale_889_};
constexpr Ratio ratio_890_0_[] = {{10, 18}};
constexpr ScaleEntry scale_890_0_{"NU2", "", "", ratio_890_0_, 0, 18};
constexpr Ratio ratio_890_1_[] = {{10, 0}};
constexpr ScaleEntry scale_890_1_{"atomic", "", "", ratio_890_1_, 0, 0};
constexpr const ScaleEntry* scale_890_[] = {&scale_890_0_, &scale_890_1_};
constexpr DefinitionEntry def_890_{"NU2", 0, 1, scale_890_};
constexpr Ratio ratio_891_0_[] = {{10, 18}};
constexpr ScaleEntry scale_891_0_{"ZOM3", "", "", ratio_891_0_, 0, 18};
constexpr Ratio ratio_891_1_[] = {{10, 0}};
constexpr ScaleEntry scale_891_1_{"atomic", "", "", ratio_891_1_, 0, 0};
constexpr const ScaleEntry* scale_891_[] = {&scale_891_0_, &scale_891_1_};
constexpr DefinitionEntry def_891_{"ZOM3", 0, 1, scale_891_};
constexpr Ratio ratio_892_0_[] = {{10, 18}};
constexpr ScaleEntry scale_892_0_{"BLISS2", "", "", ratio_892_0_, 0, 18};
constexpr Ratio ratio_892_1_[] = {{10, 0}};
constexpr ScaleEntry scale_892_1_{"atomic", "", "", ratio_892_1_, 0, 0};
constexpr const ScaleEntry* scale_892_[] = {&scale_892_0_, &scale_892_1_};
constexpr DefinitionEntry def_892_{"BLISS2", 0, 1, scale_892_};
constexpr Ratio ratio_893_0_[] = {{10, 18}};
constexpr ScaleEntry scale_893_0_{"CANDY2", "", "", ratio_893_0_, 0, 18};
constexpr Ratio ratio_893_1_[] = {{10, 0}};
constexpr ScaleEntry scale_893_1_{"atomic", "", "", ratio_893_1_, 0, 0};
constexpr const ScaleEntry* scale_893_[] = {&scale_893_0_, &scale_893_1_};
constexpr DefinitionEntry def_893_{"CANDY2", 0, 1, scale_893_};
constexpr Ratio ratio_894_0_[] = {{10, 18}};
constexpr ScaleEntry scale_894_0_{"ZDEX2", "", "", ratio_894_0_, 0, 18};
constexpr Ratio ratio_894_1_[] = {{10, 0}};
constexpr ScaleEntry scale_894_1_{"atomic", "", "", ratio_894_1_, 0, 0};
constexpr const ScaleEntry* scale_894_[] = {&scale_894_0_, &scale_894_1_};
constexpr DefinitionEntry def_894_{"ZDEX2", 0, 1, scale_894_};
constexpr Ratio ratio_895_0_[] = {{10, 18}};
constexpr ScaleEntry scale_895_0_{"GDAO2", "", "", ratio_895_0_, 0, 18};
constexpr Ratio ratio_895_1_[] = {{10, 0}};
constexpr ScaleEntry scale_895_1_{"atomic", "", "", ratio_895_1_, 0, 0};
constexpr const ScaleEntry* scale_895_[] = {&scale_895_0_, &scale_895_1_};
constexpr DefinitionEntry def_895_{"GDAO2", 0, 1, scale_895_};
constexpr Ratio ratio_896_0_[] = {{10, 9}};
constexpr ScaleEntry scale_896_0_{"XDEF2", "", "", ratio_896_0_, 0, 9};
constexpr Ratio ratio_896_1_[] = {{10, 0}};
constexpr ScaleEntry scale_896_1_{"atomic", "", "", ratio_896_1_, 0, 0};
constexpr const ScaleEntry* scale_896_[] = {&scale_896_0_, &scale_896_1_};
constexpr DefinitionEntry def_896_{"XDEF2", 0, 1, scale_896_};
constexpr Ratio ratio_897_0_[] = {{10, 18}};
constexpr ScaleEntry scale_897_0_{"PTE2", "", "", ratio_897_0_, 0, 18};
constexpr Ratio ratio_897_1_[] = {{10, 0}};
constexpr ScaleEntry scale_897_1_{"atomic", "", "", ratio_897_1_, 0, 0};
constexpr const ScaleEntry* scale_897_[] = {&scale_897_0_, &scale_897_1_};
constexpr DefinitionEntry def_897_{"PTE2", 0, 1, scale_897_};
constexpr Ratio ratio_898_0_[] = {{10, 18}};
constexpr ScaleEntry scale_898_0_{"RAKU2", "", "", ratio_898_0_, 0, 18};
constexpr Ratio ratio_898_1_[] = {{10, 0}};
constexpr ScaleEntry scale_898_1_{"atomic", "", "", ratio_898_1_, 0, 0};
constexpr const ScaleEntry* scale_898_[] = {&scale_898_0_, &scale_898_1_};
constexpr DefinitionEntry def_898_{"RAKU2", 0, 1, scale_898_};
constexpr Ratio ratio_899_0_[] = {{10, 9}};
constexpr ScaleEntry scale_899_0_{"TMPL2", "", "", ratio_899_0_, 0, 9};
constexpr Ratio ratio_899_1_[] = {{10, 0}};
constexpr ScaleEntry scale_899_1_{"atomic", "", "", ratio_899_1_, 0, 0};
constexpr const ScaleEntry* scale_899_[] = {&scale_899_0_, &scale_899_1_};
constexpr DefinitionEntry def_899_{"TMPL2", 0, 1, scale_899_};
constexpr Ratio ratio_900_0_[] = {{10, 18}};
constexpr ScaleEntry scale_900_0_{"ERSDL2", "", "", ratio_900_0_, 0, 18};
constexpr Ratio ratio_900_1_[] = {{10, 0}};
constexpr ScaleEntry scale_900_1_{"atomic", "", "", ratio_900_1_, 0, 0};
constexpr const ScaleEntry* scale_900_[] = {&scale_900_0_, &scale_900_1_};
constexpr DefinitionEntry def_900_{"ERSDL2", 0, 1, scale_900_};
constexpr Ratio ratio_901_0_[] = {{10, 18}};
constexpr ScaleEntry scale_901_0_{"PBTC2", "", "", ratio_901_0_, 0, 18};
constexpr Ratio ratio_901_1_[] = {{10, 0}};
constexpr ScaleEntry scale_901_1_{"atomic", "", "", ratio_901_1_, 0, 0};
constexpr const ScaleEntry* scale_901_[] = {&scale_901_0_, &scale_901_1_};
constexpr DefinitionEntry def_901_{"PBTC2", 0, 1, scale_901_};
constexpr Ratio ratio_902_0_[] = {{10, 18}};
constexpr ScaleEntry scale_902_0_{"TSHP2", "", "", ratio_902_0_, 0, 18};
constexpr Ratio ratio_902_1_[] = {{10, 0}};
constexpr ScaleEntry scale_902_1_{"atomic", "", "", ratio_902_1_, 0, 0};
constexpr const ScaleEntry* scale_902_[] = {&scale_902_0_, &scale_902_1_};
constexpr DefinitionEntry def_902_{"TSHP2", 0, 1, scale_902_};
constexpr Ratio ratio_903_0_[] = {{10, 18}};
constexpr ScaleEntry scale_903_0_{"SXMR2", "", "", ratio_903_0_, 0, 18};
constexpr Ratio ratio_903_1_[] = {{10, 0}};
constexpr ScaleEntry scale_903_1_{"atomic", "", "", ratio_903_1_, 0, 0};
constexpr const ScaleEntry* scale_903_[] = {&scale_903_0_, &scale_903_1_};
constexpr DefinitionEntry def_903_{"SXMR2", 0, 1, scale_903_};
constexpr Ratio ratio_904_0_[] = {{10, 18}};
constexpr ScaleEntry scale_904_0_{"BPP2", "", "", ratio_904_0_, 0, 18};
constexpr Ratio ratio_904_1_[] = {{10, 0}};
constexpr ScaleEntry scale_904_1_{"atomic", "", "", ratio_904_1_, 0, 0};
constexpr const ScaleEntry* scale_904_[] = {&scale_904_0_, &scale_904_1_};
constexpr DefinitionEntry def_904_{"BPP2", 0, 1, scale_904_};
constexpr Ratio ratio_905_0_[] = {{10, 18}};
constexpr ScaleEntry scale_905_0_{"PNT2", "", "", ratio_905_0_, 0, 18};
constexpr Ratio ratio_905_1_[] = {{10, 0}};
constexpr ScaleEntry scale_905_1_{"atomic", "", "", ratio_905_1_, 0, 0};
constexpr const ScaleEntry* scale_905_[] = {&scale_905_0_, &scale_905_1_};
constexpr DefinitionEntry def_905_{"PNT2", 0, 1, scale_905_};
constexpr Ratio ratio_906_0_[] = {{10, 18}};
constexpr ScaleEntry scale_906_0_{"ULLU2", "", "", ratio_906_0_, 0, 18};
constexpr Ratio ratio_906_1_[] = {{10, 0}};
constexpr ScaleEntry scale_906_1_{"atomic", "", "", ratio_906_1_, 0, 0};
constexpr const ScaleEntry* scale_906_[] = {&scale_906_0_, &scale_906_1_};
constexpr DefinitionEntry def_906_{"ULLU2", 0, 1, scale_906_};
constexpr Ratio ratio_907_0_[] = {{10, 18}};
constexpr ScaleEntry scale_907_0_{"YTSLA2", "", "", ratio_907_0_, 0, 18};
constexpr Ratio ratio_907_1_[] = {{10, 0}};
constexpr ScaleEntry scale_907_1_{"atomic", "", "", ratio_907_1_, 0, 0};
constexpr const ScaleEntry* scale_907_[] = {&scale_907_0_, &scale_907_1_};
constexpr DefinitionEntry def_907_{"YTSLA2", 0, 1, scale_907_};
constexpr Ratio ratio_908_0_[] = {{10, 18}};
constexpr ScaleEntry scale_908_0_{"SAM2", "", "", ratio_908_0_, 0, 18};
constexpr Ratio ratio_908_1_[] = {{10, 0}};
constexpr ScaleEntry scale_908_1_{"atomic", "", "", ratio_908_1_, 0, 0};
constexpr const ScaleEntry* scale_908_[] = {&scale_908_0_, &scale_908_1_};
constexpr DefinitionEntry def_908_{"SAM2", 0, 1, scale_908_};
constexpr Ratio ratio_909_0_[] = {{10, 8}};
constexpr ScaleEntry scale_909_0_{"PAN2", "", "", ratio_909_0_, 0, 8};
constexpr Ratio ratio_909_1_[] = {{10, 0}};
constexpr ScaleEntry scale_909_1_{"atomic", "", "", ratio_909_1_, 0, 0};
constexpr const ScaleEntry* scale_909_[] = {&scale_909_0_, &scale_909_1_};
constexpr DefinitionEntry def_909_{"PAN2", 0, 1, scale_909_};
constexpr Ratio ratio_910_0_[] = {{10, 4}};
constexpr ScaleEntry scale_910_0_{"DSGN2", "", "", ratio_910_0_, 0, 4};
constexpr Ratio ratio_910_1_[] = {{10, 0}};
constexpr ScaleEntry scale_910_1_{"atomic", "", "", ratio_910_1_, 0, 0};
constexpr const ScaleEntry* scale_910_[] = {&scale_910_0_, &scale_910_1_};
constexpr DefinitionEntry def_910_{"DSGN2", 0, 1, scale_910_};
constexpr Ratio ratio_911_0_[] = {{10, 18}};
constexpr ScaleEntry scale_911_0_{"CHM2", "", "", ratio_911_0_, 0, 18};
constexpr Ratio ratio_911_1_[] = {{10, 0}};
constexpr ScaleEntry scale_911_1_{"atomic", "", "", ratio_911_1_, 0, 0};
constexpr const ScaleEntry* scale_911_[] = {&scale_911_0_, &scale_911_1_};
constexpr DefinitionEntry def_911_{"CHM2", 0, 1, scale_911_};
constexpr Ratio ratio_912_0_[] = {{10, 8}};
constexpr ScaleEntry scale_912_0_{"BLUE2", "", "", ratio_912_0_, 0, 8};
constexpr Ratio ratio_912_1_[] = {{10, 0}};
constexpr ScaleEntry scale_912_1_{"atomic", "", "", ratio_912_1_, 0, 0};
constexpr const ScaleEntry* scale_912_[] = {&scale_912_0_, &scale_912_1_};
constexpr DefinitionEntry def_912_{"BLUE2", 0, 1, scale_912_};
constexpr Ratio ratio_913_0_[] = {{10, 18}};
constexpr ScaleEntry scale_913_0_{"FERA2", "", "", ratio_913_0_, 0, 18};
constexpr Ratio ratio_913_1_[] = {{10, 0}};
constexpr ScaleEntry scale_913_1_{"atomic", "", "", ratio_913_1_, 0, 0};
constexpr const ScaleEntry* scale_913_[] = {&scale_913_0_, &scale_913_1_};
constexpr DefinitionEntry def_913_{"FERA2", 0, 1, scale_913_};
constexpr Ratio ratio_914_0_[] = {{10, 18}};
constexpr ScaleEntry scale_914_0_{"NICE2", "", "", ratio_914_0_, 0, 18};
constexpr Ratio ratio_914_1_[] = {{10, 0}};
constexpr ScaleEntry scale_914_1_{"atomic", "", "", ratio_914_1_, 0, 0};
constexpr const ScaleEntry* scale_914_[] = {&scale_914_0_, &scale_914_1_};
constexpr DefinitionEntry def_914_{"NICE2", 0, 1, scale_914_};
constexpr Ratio ratio_915_0_[] = {{10, 18}};
constexpr ScaleEntry scale_915_0_{"GEN2", "", "", ratio_915_0_, 0, 18};
constexpr Ratio ratio_915_1_[] = {{10, 0}};
constexpr ScaleEntry scale_915_1_{"atomic", "", "", ratio_915_1_, 0, 0};
constexpr const ScaleEntry* scale_915_[] = {&scale_915_0_, &scale_915_1_};
constexpr DefinitionEntry def_915_{"GEN2", 0, 1, scale_915_};
constexpr Ratio ratio_916_0_[] = {{10, 18}};
constexpr ScaleEntry scale_916_0_{"GFARM2", "", "", ratio_916_0_, 0, 18};
constexpr Ratio ratio_916_1_[] = {{10, 0}};
constexpr ScaleEntry scale_916_1_{"atomic", "", "", ratio_916_1_, 0, 0};
constexpr const ScaleEntry* scale_916_[] = {&scale_916_0_, &scale_916_1_};
constexpr DefinitionEntry def_916_{"GFARM2", 0, 1, scale_916_};
constexpr Ratio ratio_917_0_[] = {{10, 18}};
constexpr ScaleEntry scale_917_0_{"LDFI2", "", "", ratio_917_0_, 0, 18};
constexpr Ratio ratio_917_1_[] = {{10, 0}};
constexpr ScaleEntry scale_917_1_{"atomic", "", "", ratio_917_1_, 0, 0};
constexpr const ScaleEntry* scale_917_[] = {&scale_917_0_, &scale_917_1_};
constexpr DefinitionEntry def_917_{"LDFI2", 0, 1, scale_917_};
constexpr Ratio ratio_918_0_[] = {{10, 18}};
constexpr ScaleEntry scale_918_0_{"PRINT2", "", "", ratio_918_0_, 0, 18};
constexpr Ratio ratio_918_1_[] = {{10, 0}};
constexpr ScaleEntry scale_918_1_{"atomic", "", "", ratio_918_1_, 0, 0};
constexpr const ScaleEntry* scale_918_[] = {&scale_918_0_, &scale_918_1_};
constexpr DefinitionEntry def_918_{"PRINT2", 0, 1, scale_918_};
constexpr Ratio ratio_919_0_[] = {{10, 18}};
constexpr ScaleEntry scale_919_0_{"BART2", "", "", ratio_919_0_, 0, 18};
constexpr Ratio ratio_919_1_[] = {{10, 0}};
constexpr ScaleEntry scale_919_1_{"atomic", "", "", ratio_919_1_, 0, 0};
constexpr const ScaleEntry* scale_919_[] = {&scale_919_0_, &scale_919_1_};
constexpr DefinitionEntry def_919_{"BART2", 0, 1, scale_919_};
constexpr Ratio ratio_920_0_[] = {{10, 18}};
constexpr ScaleEntry scale_920_0_{"DFSOCIAL2", "", "", ratio_920_0_, 0, 18};
constexpr Ratio ratio_920_1_[] = {{10, 0}};
constexpr ScaleEntry scale_920_1_{"atomic", "", "", ratio_920_1_, 0, 0};
constexpr const ScaleEntry* scale_920_[] = {&scale_920_0_, &scale_920_1_};
constexpr DefinitionEntry def_920_{"DFSOCIAL2", 0, 1, scale_920_};
constexpr Ratio ratio_921_0_[] = {{10, 18}};
constexpr ScaleEntry scale_921_0_{"XYO2", "", "", ratio_921_0_, 0, 18};
constexpr Ratio ratio_921_1_[] = {{10, 0}};
constexpr ScaleEntry scale_921_1_{"atomic", "", "", ratio_921_1_, 0, 0};
constexpr const ScaleEntry* scale_921_[] = {&scale_921_0_, &scale_921_1_};
constexpr DefinitionEntry def_921_{"XYO2", 0, 1, scale_921_};
constexpr Ratio ratio_922_0_[] = {{10, 18}};
constexpr ScaleEntry scale_922_0_{"ZMN2", "", "", ratio_922_0_, 0, 18};
constexpr Ratio ratio_922_1_[] = {{10, 0}};
constexpr ScaleEntry scale_922_1_{"atomic", "", "", ratio_922_1_, 0, 0};
constexpr const ScaleEntry* scale_922_[] = {&scale_922_0_, &scale_922_1_};
constexpr DefinitionEntry def_922_{"ZMN2", 0, 1, scale_922_};
constexpr Ratio ratio_923_0_[] = {{10, 18}};
constexpr ScaleEntry scale_923_0_{"PRDX2", "", "", ratio_923_0_, 0, 18};
constexpr Ratio ratio_923_1_[] = {{10, 0}};
constexpr ScaleEntry scale_923_1_{"atomic", "", "", ratio_923_1_, 0, 0};
constexpr const ScaleEntry* scale_923_[] = {&scale_923_0_, &scale_923_1_};
constexpr DefinitionEntry def_923_{"PRDX2", 0, 1, scale_923_};
constexpr Ratio ratio_924_0_[] = {{10, 18}};
constexpr ScaleEntry scale_924_0_{"PBL2", "", "", ratio_924_0_, 0, 18};
constexpr Ratio ratio_924_1_[] = {{10, 0}};
constexpr ScaleEntry scale_924_1_{"atomic", "", "", ratio_924_1_, 0, 0};
constexpr const ScaleEntry* scale_924_[] = {&scale_924_0_, &scale_924_1_};
constexpr DefinitionEntry def_924_{"PBL2", 0, 1, scale_924_};
constexpr Ratio ratio_925_0_[] = {{10, 18}};
constexpr ScaleEntry scale_925_0_{"REVV2", "", "", ratio_925_0_, 0, 18};
constexpr Ratio ratio_925_1_[] = {{10, 0}};
constexpr ScaleEntry scale_925_1_{"atomic", "", "", ratio_925_1_, 0, 0};
constexpr const ScaleEntry* scale_925_[] = {&scale_925_0_, &scale_925_1_};
constexpr DefinitionEntry def_925_{"REVV2", 0, 1, scale_925_};
constexpr Ratio ratio_926_0_[] = {{10, 18}};
constexpr ScaleEntry scale_926_0_{"JUL2", "", "", ratio_926_0_, 0, 18};
constexpr Ratio ratio_926_1_[] = {{10, 0}};
constexpr ScaleEntry scale_926_1_{"atomic", "", "", ratio_926_1_, 0, 0};
constexpr const ScaleEntry* scale_926_[] = {&scale_926_0_, &scale_926_1_};
constexpr DefinitionEntry def_926_{"JUL2", 0, 1, scale_926_};
constexpr Ratio ratio_927_0_[] = {{10, 18}};
constexpr ScaleEntry scale_927_0_{"JPYQ2", "", "", ratio_927_0_, 0, 18};
constexpr Ratio ratio_927_1_[] = {{10, 0}};
constexpr ScaleEntry scale_927_1_{"atomic", "", "", ratio_927_1_, 0, 0};
constexpr const ScaleEntry* scale_927_[] = {&scale_927_0_, &scale_927_1_};
constexpr DefinitionEntry def_927_{"JPYQ2", 0, 1, scale_927_};
constexpr Ratio ratio_928_0_[] = {{10, 18}};
constexpr ScaleEntry scale_928_0_{"BRD2", "", "", ratio_928_0_, 0, 18};
constexpr Ratio ratio_928_1_[] = {{10, 0}};
constexpr ScaleEntry scale_928_1_{"atomic", "", "", ratio_928_1_, 0, 0};
constexpr const ScaleEntry* scale_928_[] = {&scale_928_0_, &scale_928_1_};
constexpr DefinitionEntry def_928_{"BRD2", 0, 1, scale_928_};
constexpr Ratio ratio_929_0_[] = {{10, 18}};
constexpr ScaleEntry scale_929_0_{"BITTO2", "", "", ratio_929_0_, 0, 18};
constexpr Ratio ratio_929_1_[] = {{10, 0}};
constexpr ScaleEntry scale_929_1_{"atomic", "", "", ratio_929_1_, 0, 0};
constexpr const ScaleEntry* scale_929_[] = {&scale_929_0_, &scale_929_1_};
constexpr DefinitionEntry def_929_{"BITTO2", 0, 1, scale_929_};
constexpr Ratio ratio_930_0_[] = {{10, 18}};
constexpr ScaleEntry scale_930_0_{"KGW2", "", "", ratio_930_0_, 0, 18};
constexpr Ratio ratio_930_1_[] = {{10, 0}};
constexpr ScaleEntry scale_930_1_{"atomic", "", "", ratio_930_1_, 0, 0};
constexpr const ScaleEntry* scale_930_[] = {&scale_930_0_, &scale_930_1_};
constexpr DefinitionEntry def_930_{"KGW2", 0, 1, scale_930_};
constexpr Ratio ratio_931_0_[] = {{10, 18}};
constexpr ScaleEntry scale_931_0_{"CAT3", "", "", ratio_931_0_, 0, 18};
constexpr Ratio ratio_931_1_[] = {{10, 0}};
constexpr ScaleEntry scale_931_1_{"atomic", "", "", ratio_931_1_, 0, 0};
constexpr const ScaleEntry* scale_931_[] = {&scale_931_0_, &scale_931_1_};
constexpr DefinitionEntry def_931_{"CAT3", 0, 1, scale_931_};
constexpr Ratio ratio_932_0_[] = {{10, 4}};
constexpr ScaleEntry scale_932_0_{"JAMM2", "", "", ratio_932_0_, 0, 4};
constexpr Ratio ratio_932_1_[] = {{10, 0}};
constexpr ScaleEntry scale_932_1_{"atomic", "", "", ratio_932_1_, 0, 0};
constexpr const ScaleEntry* scale_932_[] = {&scale_932_0_, &scale_932_1_};
constexpr DefinitionEntry def_932_{"JAMM2", 0, 1, scale_932_};
constexpr Ratio ratio_933_0_[] = {{10, 18}};
constexpr ScaleEntry scale_933_0_{"TRISM2", "", "", ratio_933_0_, 0, 18};
constexpr Ratio ratio_933_1_[] = {{10, 0}};
constexpr ScaleEntry scale_933_1_{"atomic", "", "", ratio_933_1_, 0, 0};
constexpr const ScaleEntry* scale_933_[] = {&scale_933_0_, &scale_933_1_};
constexpr DefinitionEntry def_933_{"TRISM2", 0, 1, scale_933_};
constexpr Ratio ratio_934_0_[] = {{10, 18}};
constexpr ScaleEntry scale_934_0_{"DDTG2", "", "", ratio_934_0_, 0, 18};
constexpr Ratio ratio_934_1_[] = {{10, 0}};
constexpr ScaleEntry scale_934_1_{"atomic", "", "", ratio_934_1_, 0, 0};
constexpr const ScaleEntry* scale_934_[] = {&scale_934_0_, &scale_934_1_};
constexpr DefinitionEntry def_934_{"DDTG2", 0, 1, scale_934_};
constexpr Ratio ratio_935_0_[] = {{10, 18}};
constexpr ScaleEntry scale_935_0_{"BZRX2", "", "", ratio_935_0_, 0, 18};
constexpr Ratio ratio_935_1_[] = {{10, 0}};
constexpr ScaleEntry scale_935_1_{"atomic", "", "", ratio_935_1_, 0, 0};
constexpr const ScaleEntry* scale_935_[] = {&scale_935_0_, &scale_935_1_};
constexpr DefinitionEntry def_935_{"BZRX2", 0, 1, scale_935_};
constexpr Ratio ratio_936_0_[] = {{10, 18}};
constexpr ScaleEntry scale_936_0_{"DUO2", "", "", ratio_936_0_, 0, 18};
constexpr Ratio ratio_936_1_[] = {{10, 0}};
constexpr ScaleEntry scale_936_1_{"atomic", "", "", ratio_936_1_, 0, 0};
constexpr const ScaleEntry* scale_936_[] = {&scale_936_0_, &scale_936_1_};
constexpr DefinitionEntry def_936_{"DUO2", 0, 1, scale_936_};
constexpr Ratio ratio_937_0_[] = {{10, 18}};
constexpr ScaleEntry scale_937_0_{"BRAP2", "", "", ratio_937_0_, 0, 18};
constexpr Ratio ratio_937_1_[] = {{10, 0}};
constexpr ScaleEntry scale_937_1_{"atomic", "", "", ratio_937_1_, 0, 0};
constexpr const ScaleEntry* scale_937_[] = {&scale_937_0_, &scale_937_1_};
constexpr DefinitionEntry def_937_{"BRAP2", 0, 1, scale_937_};
constexpr Ratio ratio_938_0_[] = {{10, 18}};
constexpr ScaleEntry scale_938_0_{"BLZ2", "", "", ratio_938_0_, 0, 18};
constexpr Ratio ratio_938_1_[] = {{10, 0}};
constexpr ScaleEntry scale_938_1_{"atomic", "", "", ratio_938_1_, 0, 0};
constexpr const ScaleEntry* scale_938_[] = {&scale_938_0_, &scale_938_1_};
constexpr DefinitionEntry def_938_{"BLZ2", 0, 1, scale_938_};
constexpr Ratio ratio_939_0_[] = {{10, 8}};
constexpr ScaleEntry scale_939_0_{"BEER2", "", "", ratio_939_0_, 0, 8};
constexpr Ratio ratio_939_1_[] = {{10, 0}};
constexpr ScaleEntry scale_939_1_{"atomic", "", "", ratio_939_1_, 0, 0};
constexpr const ScaleEntry* scale_939_[] = {&scale_939_0_, &scale_939_1_};
constexpr DefinitionEntry def_939_{"BEER2", 0, 1, scale_939_};
constexpr Ratio ratio_940_0_[] = {{10, 18}};
constexpr ScaleEntry scale_940_0_{"TRUST3", "", "", ratio_940_0_, 0, 18};
constexpr Ratio ratio_940_1_[] = {{10, 0}};
constexpr ScaleEntry scale_940_1_{"atomic", "", "", ratio_940_1_, 0, 0};
constexpr const ScaleEntry* scale_940_[] = {&scale_940_0_, &scale_940_1_};
constexpr DefinitionEntry def_940_{"TRUST3", 0, 1, scale_940_};
constexpr Ratio ratio_941_0_[] = {{10, 18}};
constexpr ScaleEntry scale_941_0_{"BCTR2", "", "", ratio_941_0_, 0, 18};
constexpr Ratio ratio_941_1_[] = {{10, 0}};
constexpr ScaleEntry scale_941_1_{"atomic", "", "", ratio_941_1_, 0, 0};
constexpr const ScaleEntry* scale_941_[] = {&scale_941_0_, &scale_941_1_};
constexpr DefinitionEntry def_941_{"BCTR2", 0, 1, scale_941_};
constexpr Ratio ratio_942_0_[] = {{10, 18}};
constexpr ScaleEntry scale_942_0_{"SUSD2", "", "", ratio_942_0_, 0, 18};
constexpr Ratio ratio_942_1_[] = {{10, 0}};
constexpr ScaleEntry scale_942_1_{"atomic", "", "", ratio_942_1_, 0, 0};
constexpr const ScaleEntry* scale_942_[] = {&scale_942_0_, &scale_942_1_};
constexpr DefinitionEntry def_942_{"SUSD2", 0, 1, scale_942_};
constexpr Ratio ratio_943_0_[] = {{10, 18}};
constexpr ScaleEntry scale_943_0_{"POND2", "", "", ratio_943_0_, 0, 18};
constexpr Ratio ratio_943_1_[] = {{10, 0}};
constexpr ScaleEntry scale_943_1_{"atomic", "", "", ratio_943_1_, 0, 0};
constexpr const ScaleEntry* scale_943_[] = {&scale_943_0_, &scale_943_1_};
constexpr DefinitionEntry def_943_{"POND2", 0, 1, scale_943_};
constexpr Ratio ratio_944_0_[] = {{10, 18}};
constexpr ScaleEntry scale_944_0_{"DAWN2", "", "", ratio_944_0_, 0, 18};
constexpr Ratio ratio_944_1_[] = {{10, 0}};
constexpr ScaleEntry scale_944_1_{"atomic", "", "", ratio_944_1_, 0, 0};
constexpr const ScaleEntry* scale_944_[] = {&scale_944_0_, &scale_944_1_};
constexpr DefinitionEntry def_944_{"DAWN2", 0, 1, scale_944_};
constexpr Ratio ratio_945_0_[] = {{10, 18}};
constexpr ScaleEntry scale_945_0_{"AIDOC2", "", "", ratio_945_0_, 0, 18};
constexpr Ratio ratio_945_1_[] = {{10, 0}};
constexpr ScaleEntry scale_945_1_{"atomic", "", "", ratio_945_1_, 0, 0};
constexpr const ScaleEntry* scale_945_[] = {&scale_945_0_, &scale_945_1_};
constexpr DefinitionEntry def_945_{"AIDOC2", 0, 1, scale_945_};
constexpr Ratio ratio_946_0_[] = {{10, 18}};
constexpr ScaleEntry scale_946_0_{"HEGIC2", "", "", ratio_946_0_, 0, 18};
constexpr Ratio ratio_946_1_[] = {{10, 0}};
constexpr ScaleEntry scale_946_1_{"atomic", "", "", ratio_946_1_, 0, 0};
constexpr const ScaleEntry* scale_946_[] = {&scale_946_0_, &scale_946_1_};
constexpr DefinitionEntry def_946_{"HEGIC2", 0, 1, scale_946_};
constexpr Ratio ratio_947_0_[] = {{10, 2}};
constexpr ScaleEntry scale_947_0_{"HDI2", "", "", ratio_947_0_, 0, 2};
constexpr Ratio ratio_947_1_[] = {{10, 0}};
constexpr ScaleEntry scale_947_1_{"atomic", "", "", ratio_947_1_, 0, 0};
constexpr const ScaleEntry* scale_947_[] = {&scale_947_0_, &scale_947_1_};
constexpr DefinitionEntry def_947_{"HDI2", 0, 1, scale_947_};
constexpr Ratio ratio_948_0_[] = {{10, 18}};
constexpr ScaleEntry scale_948_0_{"LPT2", "", "", ratio_948_0_, 0, 18};
constexpr Ratio ratio_948_1_[] = {{10, 0}};
constexpr ScaleEntry scale_948_1_{"atomic", "", "", ratio_948_1_, 0, 0};
constexpr const ScaleEntry* scale_948_[] = {&scale_948_0_, &scale_948_1_};
constexpr DefinitionEntry def_948_{"LPT2", 0, 1, scale_948_};
constexpr Ratio ratio_949_0_[] = {{10, 9}};
constexpr ScaleEntry scale_949_0_{"HLC2", "", "", ratio_949_0_, 0, 9};
constexpr Ratio ratio_949_1_[] = {{10, 0}};
constexpr ScaleEntry scale_949_1_{"atomic", "", "", ratio_949_1_, 0, 0};
constexpr const ScaleEntry* scale_949_[] = {&scale_949_0_, &scale_949_1_};
constexpr DefinitionEntry def_949_{"HLC2", 0, 1, scale_949_};
constexpr Ratio ratio_950_0_[] = {{10, 18}};
constexpr ScaleEntry scale_950_0_{"BMJ2", "", "", ratio_950_0_, 0, 18};
constexpr Ratio ratio_950_1_[] = {{10, 0}};
constexpr ScaleEntry scale_950_1_{"atomic", "", "", ratio_950_1_, 0, 0};
constexpr const ScaleEntry* scale_950_[] = {&scale_950_0_, &scale_950_1_};
constexpr DefinitionEntry def_950_{"BMJ2", 0, 1, scale_950_};
constexpr Ratio ratio_951_0_[] = {{10, 18}};
constexpr ScaleEntry scale_951_0_{"BDP2", "", "", ratio_951_0_, 0, 18};
constexpr Ratio ratio_951_1_[] = {{10, 0}};
constexpr ScaleEntry scale_951_1_{"atomic", "", "", ratio_951_1_, 0, 0};
constexpr const ScaleEntry* scale_951_[] = {&scale_951_0_, &scale_951_1_};
constexpr DefinitionEntry def_951_{"BDP2", 0, 1, scale_951_};
constexpr Ratio ratio_952_0_[] = {{10, 18}};
constexpr ScaleEntry scale_952_0_{"KNV2", "", "", ratio_952_0_, 0, 18};
constexpr Ratio ratio_952_1_[] = {{10, 0}};
constexpr ScaleEntry scale_952_1_{"atomic", "", "", ratio_952_1_, 0, 0};
constexpr const ScaleEntry* scale_952_[] = {&scale_952_0_, &scale_952_1_};
constexpr DefinitionEntry def_952_{"KNV2", 0, 1, scale_952_};
constexpr Ratio ratio_953_0_[] = {{10, 18}};
constexpr ScaleEntry scale_953_0_{"OBR2", "", "", ratio_953_0_, 0, 18};
constexpr Ratio ratio_953_1_[] = {{10, 0}};
constexpr ScaleEntry scale_953_1_{"atomic", "", "", ratio_953_1_, 0, 0};
constexpr const ScaleEntry* scale_953_[] = {&scale_953_0_, &scale_953_1_};
constexpr DefinitionEntry def_953_{"OBR2", 0, 1, scale_953_};
constexpr Ratio ratio_954_0_[] = {{10, 6}};
constexpr ScaleEntry scale_954_0_{"POWR2", "", "", ratio_954_0_, 0, 6};
constexpr Ratio ratio_954_1_[] = {{10, 0}};
constexpr ScaleEntry scale_954_1_{"atomic", "", "", ratio_954_1_, 0, 0};
constexpr const ScaleEntry* scale_954_[] = {&scale_954_0_, &scale_954_1_};
constexpr DefinitionEntry def_954_{"POWR2", 0, 1, scale_954_};
constexpr Ratio ratio_955_0_[] = {{10, 18}};
constexpr ScaleEntry scale_955_0_{"YESTRUMP2", "", "", ratio_955_0_, 0, 18};
constexpr Ratio ratio_955_1_[] = {{10, 0}};
constexpr ScaleEntry scale_955_1_{"atomic", "", "", ratio_955_1_, 0, 0};
constexpr const ScaleEntry* scale_955_[] = {&scale_955_0_, &scale_955_1_};
constexpr DefinitionEntry def_955_{"YESTRUMP2", 0, 1, scale_955_};
constexpr Ratio ratio_956_0_[] = {{10, 18}};
constexpr ScaleEntry scale_956_0_{"PLTC2", "", "", ratio_956_0_, 0, 18};
constexpr Ratio ratio_956_1_[] = {{10, 0}};
constexpr ScaleEntry scale_956_1_{"atomic", "", "", ratio_956_1_, 0, 0};
constexpr const ScaleEntry* scale_956_[] = {&scale_956_0_, &scale_956_1_};
constexpr DefinitionEntry def_956_{"PLTC2", 0, 1, scale_956_};
constexpr Ratio ratio_957_0_[] = {{10, 18}};
constexpr ScaleEntry scale_957_0_{"LIQLO2", "", "", ratio_957_0_, 0, 18};
constexpr Ratio ratio_957_1_[] = {{10, 0}};
constexpr ScaleEntry scale_957_1_{"atomic", "", "", ratio_957_1_, 0, 0};
constexpr const ScaleEntry* scale_957_[] = {&scale_957_0_, &scale_957_1_};
constexpr DefinitionEntry def_957_{"LIQLO2", 0, 1, scale_957_};
constexpr Ratio ratio_958_0_[] = {{10, 18}};
constexpr ScaleEntry scale_958_0_{"QUSD2", "", "", ratio_958_0_, 0, 18};
constexpr Ratio ratio_958_1_[] = {{10, 0}};
constexpr ScaleEntry scale_958_1_{"atomic", "", "", ratio_958_1_, 0, 0};
constexpr const ScaleEntry* scale_958_[] = {&scale_958_0_, &scale_958_1_};
constexpr DefinitionEntry def_958_{"QUSD2", 0, 1, scale_958_};
constexpr Ratio ratio_959_0_[] = {{10, 18}};
constexpr ScaleEntry scale_959_0_{"YFB2", "", "", ratio_959_0_, 0, 18};
constexpr Ratio ratio_959_1_[] = {{10, 0}};
constexpr ScaleEntry scale_959_1_{"atomic", "", "", ratio_959_1_, 0, 0};
constexpr const ScaleEntry* scale_959_[] = {&scale_959_0_, &scale_959_1_};
constexpr DefinitionEntry def_959_{"YFB2", 0, 1, scale_959_};
constexpr Ratio ratio_960_0_[] = {{10, 18}};
constexpr ScaleEntry scale_960_0_{"LDO2", "", "", ratio_960_0_, 0, 18};
constexpr Ratio ratio_960_1_[] = {{10, 0}};
constexpr ScaleEntry scale_960_1_{"atomic", "", "", ratio_960_1_, 0, 0};
constexpr const ScaleEntry* scale_960_[] = {&scale_960_0_, &scale_960_1_};
constexpr DefinitionEntry def_960_{"LDO2", 0, 1, scale_960_};
constexpr Ratio ratio_961_0_[] = {{10, 18}};
constexpr ScaleEntry scale_961_0_{"EVED2", "", "", ratio_961_0_, 0, 18};
constexpr Ratio ratio_961_1_[] = {{10, 0}};
constexpr ScaleEntry scale_961_1_{"atomic", "", "", ratio_961_1_, 0, 0};
constexpr const ScaleEntry* scale_961_[] = {&scale_961_0_, &scale_961_1_};
constexpr DefinitionEntry def_961_{"EVED2", 0, 1, scale_961_};
constexpr Ratio ratio_962_0_[] = {{10, 18}};
constexpr ScaleEntry scale_962_0_{"TMV2", "", "", ratio_962_0_, 0, 18};
constexpr Ratio ratio_962_1_[] = {{10, 0}};
constexpr ScaleEntry scale_962_1_{"atomic", "", "", ratio_962_1_, 0, 0};
constexpr const ScaleEntry* scale_962_[] = {&scale_962_0_, &scale_962_1_};
constexpr DefinitionEntry def_962_{"TMV2", 0, 1, scale_962_};
constexpr Ratio ratio_963_0_[] = {{10, 18}};
constexpr ScaleEntry scale_963_0_{"ETY2", "", "", ratio_963_0_, 0, 18};
constexpr Ratio ratio_963_1_[] = {{10, 0}};
constexpr ScaleEntry scale_963_1_{"atomic", "", "", ratio_963_1_, 0, 0};
constexpr const ScaleEntry* scale_963_[] = {&scale_963_0_, &scale_963_1_};
constexpr DefinitionEntry def_963_{"ETY2", 0, 1, scale_963_};
constexpr Ratio ratio_964_0_[] = {{10, 18}};
constexpr ScaleEntry scale_964_0_{"DTH2", "", "", ratio_964_0_, 0, 18};
constexpr Ratio ratio_964_1_[] = {{10, 0}};
constexpr ScaleEntry scale_964_1_{"atomic", "", "", ratio_964_1_, 0, 0};
constexpr const ScaleEntry* scale_964_[] = {&scale_964_0_, &scale_964_1_};
constexpr DefinitionEntry def_964_{"DTH2", 0, 1, scale_964_};
constexpr Ratio ratio_965_0_[] = {{10, 8}};
constexpr ScaleEntry scale_965_0_{"VGX2", "", "", ratio_965_0_, 0, 8};
constexpr Ratio ratio_965_1_[] = {{10, 0}};
constexpr ScaleEntry scale_965_1_{"atomic", "", "", ratio_965_1_, 0, 0};
constexpr const ScaleEntry* scale_965_[] = {&scale_965_0_, &scale_965_1_};
constexpr DefinitionEntry def_965_{"VGX2", 0, 1, scale_965_};
constexpr Ratio ratio_966_0_[] = {{10, 18}};
constexpr ScaleEntry scale_966_0_{"RLR3", "", "", ratio_966_0_, 0, 18};
constexpr Ratio ratio_966_1_[] = {{10, 0}};
constexpr ScaleEntry scale_966_1_{"atomic", "", "", ratio_966_1_, 0, 0};
constexpr const ScaleEntry* scale_966_[] = {&scale_966_0_, &scale_966_1_};
constexpr DefinitionEntry def_966_{"RLR3", 0, 1, scale_966_};
constexpr Ratio ratio_967_0_[] = {{10, 18}};
constexpr ScaleEntry scale_967_0_{"808TA2", "", "", ratio_967_0_, 0, 18};
constexpr Ratio ratio_967_1_[] = {{10, 0}};
constexpr ScaleEntry scale_967_1_{"atomic", "", "", ratio_967_1_, 0, 0};
constexpr const ScaleEntry* scale_967_[] = {&scale_967_0_, &scale_967_1_};
constexpr DefinitionEntry def_967_{"808TA2", 0, 1, scale_967_};
constexpr Ratio ratio_968_0_[] = {{10, 18}};
constexpr ScaleEntry scale_968_0_{"ONS2", "", "", ratio_968_0_, 0, 18};
constexpr Ratio ratio_968_1_[] = {{10, 0}};
constexpr ScaleEntry scale_968_1_{"atomic", "", "", ratio_968_1_, 0, 0};
constexpr const ScaleEntry* scale_968_[] = {&scale_968_0_, &scale_968_1_};
constexpr DefinitionEntry def_968_{"ONS2", 0, 1, scale_968_};
constexpr Ratio ratio_969_0_[] = {{10, 18}};
constexpr ScaleEntry scale_969_0_{"DUSD2", "", "", ratio_969_0_, 0, 18};
constexpr Ratio ratio_969_1_[] = {{10, 0}};
constexpr ScaleEntry scale_969_1_{"atomic", "", "", ratio_969_1_, 0, 0};
constexpr const ScaleEntry* scale_969_[] = {&scale_969_0_, &scale_969_1_};
constexpr DefinitionEntry def_969_{"DUSD2", 0, 1, scale_969_};
constexpr Ratio ratio_970_0_[] = {{10, 18}};
constexpr ScaleEntry scale_970_0_{"ENTRP2", "", "", ratio_970_0_, 0, 18};
constexpr Ratio ratio_970_1_[] = {{10, 0}};
constexpr ScaleEntry scale_970_1_{"atomic", "", "", ratio_970_1_, 0, 0};
constexpr const ScaleEntry* scale_970_[] = {&scale_970_0_, &scale_970_1_};
constexpr DefinitionEntry def_970_{"ENTRP2", 0, 1, scale_970_};
constexpr Ratio ratio_971_0_[] = {{10, 18}};
constexpr ScaleEntry scale_971_0_{"BOT2", "", "", ratio_971_0_, 0, 18};
constexpr Ratio ratio_971_1_[] = {{10, 0}};
constexpr ScaleEntry scale_971_1_{"atomic", "", "", ratio_971_1_, 0, 0};
constexpr const ScaleEntry* scale_971_[] = {&scale_971_0_, &scale_971_1_};
constexpr DefinitionEntry def_971_{"BOT2", 0, 1, scale_971_};
constexpr Ratio ratio_972_0_[] = {{10, 18}};
constexpr ScaleEntry scale_972_0_{"XFI2", "", "", ratio_972_0_, 0, 18};
constexpr Ratio ratio_972_1_[] = {{10, 0}};
constexpr ScaleEntry scale_972_1_{"atomic", "", "", ratio_972_1_, 0, 0};
constexpr const ScaleEntry* scale_972_[] = {&scale_972_0_, &scale_972_1_};
constexpr DefinitionEntry def_972_{"XFI2", 0, 1, scale_972_};
constexpr Ratio ratio_973_0_[] = {{10, 6}};
constexpr ScaleEntry scale_973_0_{"BXIOT2", "", "", ratio_973_0_, 0, 6};
constexpr Ratio ratio_973_1_[] = {{10, 0}};
constexpr ScaleEntry scale_973_1_{"atomic", "", "", ratio_973_1_, 0, 0};
constexpr const ScaleEntry* scale_973_[] = {&scale_973_0_, &scale_973_1_};
constexpr DefinitionEntry def_973_{"BXIOT2", 0, 1, scale_973_};
constexpr Ratio ratio_974_0_[] = {{10, 18}};
constexpr ScaleEntry scale_974_0_{"BONE2", "", "", ratio_974_0_, 0, 18};
constexpr Ratio ratio_974_1_[] = {{10, 0}};
constexpr ScaleEntry scale_974_1_{"atomic", "", "", ratio_974_1_, 0, 0};
constexpr const ScaleEntry* scale_974_[] = {&scale_974_0_, &scale_974_1_};
constexpr DefinitionEntry def_974_{"BONE2", 0, 1, scale_974_};
constexpr Ratio ratio_975_0_[] = {{10, 18}};
constexpr ScaleEntry scale_975_0_{"COT2", "", "", ratio_975_0_, 0, 18};
constexpr Ratio ratio_975_1_[] = {{10, 0}};
constexpr ScaleEntry scale_975_1_{"atomic", "", "", ratio_975_1_, 0, 0};
constexpr const ScaleEntry* scale_975_[] = {&scale_975_0_, &scale_975_1_};
constexpr DefinitionEntry def_975_{"COT2", 0, 1, scale_975_};
constexpr Ratio ratio_976_0_[] = {{10, 18}};
constexpr ScaleEntry scale_976_0_{"MXC2", "", "", ratio_976_0_, 0, 18};
constexpr Ratio ratio_976_1_[] = {{10, 0}};
constexpr ScaleEntry scale_976_1_{"atomic", "", "", ratio_976_1_, 0, 0};
constexpr const ScaleEntry* scale_976_[] = {&scale_976_0_, &scale_976_1_};
constexpr DefinitionEntry def_976_{"MXC2", 0, 1, scale_976_};
constexpr Ratio ratio_977_0_[] = {{10, 18}};
constexpr ScaleEntry scale_977_0_{"DEV2", "", "", ratio_977_0_, 0, 18};
constexpr Ratio ratio_977_1_[] = {{10, 0}};
constexpr ScaleEntry scale_977_1_{"atomic", "", "", ratio_977_1_, 0, 0};
constexpr const ScaleEntry* scale_977_[] = {&scale_977_0_, &scale_977_1_};
constexpr DefinitionEntry def_977_{"DEV2", 0, 1, scale_977_};
constexpr Ratio ratio_978_0_[] = {{10, 18}};
constexpr ScaleEntry scale_978_0_{"NKN2", "", "", ratio_978_0_, 0, 18};
constexpr Ratio ratio_978_1_[] = {{10, 0}};
constexpr ScaleEntry scale_978_1_{"atomic", "", "", ratio_978_1_, 0, 0};
constexpr const ScaleEntry* scale_978_[] = {&scale_978_0_, &scale_978_1_};
constexpr DefinitionEntry def_978_{"NKN2", 0, 1, scale_978_};
constexpr Ratio ratio_979_0_[] = {{10, 18}};
constexpr ScaleEntry scale_979_0_{"ESG2", "", "", ratio_979_0_, 0, 18};
constexpr Ratio ratio_979_1_[] = {{10, 0}};
constexpr ScaleEntry scale_979_1_{"atomic", "", "", ratio_979_1_, 0, 0};
constexpr const ScaleEntry* scale_979_[] = {&scale_979_0_, &scale_979_1_};
constexpr DefinitionEntry def_979_{"ESG2", 0, 1, scale_979_};
constexpr Ratio ratio_980_0_[] = {{10, 18}};
constexpr ScaleEntry scale_980_0_{"YFRB2", "", "", ratio_980_0_, 0, 18};
constexpr Ratio ratio_980_1_[] = {{10, 0}};
constexpr ScaleEntry scale_980_1_{"atomic", "", "", ratio_980_1_, 0, 0};
constexpr const ScaleEntry* scale_980_[] = {&scale_980_0_, &scale_980_1_};
constexpr DefinitionEntry def_980_{"YFRB2", 0, 1, scale_980_};
constexpr Ratio ratio_981_0_[] = {{10, 8}};
constexpr ScaleEntry scale_981_0_{"CDAI2", "", "", ratio_981_0_, 0, 8};
constexpr Ratio ratio_981_1_[] = {{10, 0}};
constexpr ScaleEntry scale_981_1_{"atomic", "", "", ratio_981_1_, 0, 0};
constexpr const ScaleEntry* scale_981_[] = {&scale_981_0_, &scale_981_1_};
constexpr DefinitionEntry def_981_{"CDAI2", 0, 1, scale_981_};
constexpr Ratio ratio_982_0_[] = {{10, 18}};
constexpr ScaleEntry scale_982_0_{"NCC2", "", "", ratio_982_0_, 0, 18};
constexpr Ratio ratio_982_1_[] = {{10, 0}};
constexpr ScaleEntry scale_982_1_{"atomic", "", "", ratio_982_1_, 0, 0};
constexpr const ScaleEntry* scale_982_[] = {&scale_982_0_, &scale_982_1_};
constexpr DefinitionEntry def_982_{"NCC2", 0, 1, scale_982_};
constexpr Ratio ratio_983_0_[] = {{10, 18}};
constexpr ScaleEntry scale_983_0_{"NTK2", "", "", ratio_983_0_, 0, 18};
constexpr Ratio ratio_983_1_[] = {{10, 0}};
constexpr ScaleEntry scale_983_1_{"atomic", "", "", ratio_983_1_, 0, 0};
constexpr const ScaleEntry* scale_983_[] = {&scale_983_0_, &scale_983_1_};
constexpr DefinitionEntry def_983_{"NTK2", 0, 1, scale_983_};
constexpr Ratio ratio_984_0_[] = {{10, 18}};
constexpr ScaleEntry scale_984_0_{"MYB2", "", "", ratio_984_0_, 0, 18};
constexpr Ratio ratio_984_1_[] = {{10, 0}};
constexpr ScaleEntry scale_984_1_{"atomic", "", "", ratio_984_1_, 0, 0};
constexpr const ScaleEntry* scale_984_[] = {&scale_984_0_, &scale_984_1_};
constexpr DefinitionEntry def_984_{"MYB2", 0, 1, scale_984_};
constexpr Ratio ratio_985_0_[] = {{10, 18}};
constexpr ScaleEntry scale_985_0_{"IYF2", "", "", ratio_985_0_, 0, 18};
constexpr Ratio ratio_985_1_[] = {{10, 0}};
constexpr ScaleEntry scale_985_1_{"atomic", "", "", ratio_985_1_, 0, 0};
constexpr const ScaleEntry* scale_985_[] = {&scale_985_0_, &scale_985_1_};
constexpr DefinitionEntry def_985_{"IYF2", 0, 1, scale_985_};
constexpr Ratio ratio_986_0_[] = {{10, 18}};
constexpr ScaleEntry scale_986_0_{"YVAULTLPYCURVE2", "", "", ratio_986_0_, 0, 18};
constexpr Ratio ratio_986_1_[] = {{10, 0}};
constexpr ScaleEntry scale_986_1_{"atomic", "", "", ratio_986_1_, 0, 0};
constexpr const ScaleEntry* scale_986_[] = {&scale_986_0_, &scale_986_1_};
constexpr DefinitionEntry def_986_{"YVAULTLPYCURVE2", 0, 1, scale_986_};
constexpr Ratio ratio_987_0_[] = {{10, 8}};
constexpr ScaleEntry scale_987_0_{"BOND3", "", "", ratio_987_0_, 0, 8};
constexpr Ratio ratio_987_1_[] = {{10, 0}};
constexpr ScaleEntry scale_987_1_{"atomic", "", "", ratio_987_1_, 0, 0};
constexpr const ScaleEntry* scale_987_[] = {&scale_987_0_, &scale_987_1_};
constexpr DefinitionEntry def_987_{"BOND3", 0, 1, scale_987_};
constexpr Ratio ratio_988_0_[] = {{10, 18}};
constexpr ScaleEntry scale_988_0_{"DKA2", "", "", ratio_988_0_, 0, 18};
constexpr Ratio ratio_988_1_[] = {{10, 0}};
constexpr ScaleEntry scale_988_1_{"atomic", "", "", ratio_988_1_, 0, 0};
constexpr const ScaleEntry* scale_988_[] = {&scale_988_0_, &scale_988_1_};
constexpr DefinitionEntry def_988_{"DKA2", 0, 1, scale_988_};
constexpr Ratio ratio_989_0_[] = {{10, 18}};
constexpr ScaleEntry scale_989_0_{"QHC2", "", "", ratio_989_0_, 0, 18};
constexpr Ratio ratio_989_1_[] = {{10, 0}};
constexpr ScaleEntry scale_989_1_{"atomic", "", "", ratio_989_1_, 0, 0};
constexpr const ScaleEntry* scale_989_[] = {&scale_989_0_, &scale_989_1_};
constexpr DefinitionEntry def_989_{"QHC2", 0, 1, scale_989_};
constexpr Ratio ratio_990_0_[] = {{10, 18}};
constexpr ScaleEntry scale_990_0_{"SETH2", "", "", ratio_990_0_, 0, 18};
constexpr Ratio ratio_990_1_[] = {{10, 0}};
constexpr ScaleEntry scale_990_1_{"atomic", "", "", ratio_990_1_, 0, 0};
constexpr const ScaleEntry* scale_990_[] = {&scale_990_0_, &scale_990_1_};
constexpr DefinitionEntry def_990_{"SETH2", 0, 1, scale_990_};
constexpr Ratio ratio_991_0_[] = {{10, 18}};
constexpr ScaleEntry scale_991_0_{"WHITE2", "", "", ratio_991_0_, 0, 18};
constexpr Ratio ratio_991_1_[] = {{10, 0}};
constexpr ScaleEntry scale_991_1_{"atomic", "", "", ratio_991_1_, 0, 0};
constexpr const ScaleEntry* scale_991_[] = {&scale_991_0_, &scale_991_1_};
constexpr DefinitionEntry def_991_{"WHITE2", 0, 1, scale_991_};
constexpr Ratio ratio_992_0_[] = {{10, 18}};
constexpr ScaleEntry scale_992_0_{"DEXTF2", "", "", ratio_992_0_, 0, 18};
constexpr Ratio ratio_992_1_[] = {{10, 0}};
constexpr ScaleEntry scale_992_1_{"atomic", "", "", ratio_992_1_, 0, 0};
constexpr const ScaleEntry* scale_992_[] = {&scale_992_0_, &scale_992_1_};
constexpr DefinitionEntry def_992_{"DEXTF2", 0, 1, scale_992_};
constexpr Ratio ratio_993_0_[] = {{10, 18}};
constexpr ScaleEntry scale_993_0_{"CHESS2", "", "", ratio_993_0_, 0, 18};
constexpr Ratio ratio_993_1_[] = {{10, 0}};
constexpr ScaleEntry scale_993_1_{"atomic", "", "", ratio_993_1_, 0, 0};
constexpr const ScaleEntry* scale_993_[] = {&scale_993_0_, &scale_993_1_};
constexpr DefinitionEntry def_993_{"CHESS2", 0, 1, scale_993_};
constexpr Ratio ratio_994_0_[] = {{10, 18}};
constexpr ScaleEntry scale_994_0_{"YFIKING2", "", "", ratio_994_0_, 0, 18};
constexpr Ratio ratio_994_1_[] = {{10, 0}};
constexpr ScaleEntry scale_994_1_{"atomic", "", "", ratio_994_1_, 0, 0};
constexpr const ScaleEntry* scale_994_[] = {&scale_994_0_, &scale_994_1_};
constexpr DefinitionEntry def_994_{"YFIKING2", 0, 1, scale_994_};
constexpr Ratio ratio_995_0_[] = {{10, 18}};
constexpr ScaleEntry scale_995_0_{"XDT2", "", "", ratio_995_0_, 0, 18};
constexpr Ratio ratio_995_1_[] = {{10, 0}};
constexpr ScaleEntry scale_995_1_{"atomic", "", "", ratio_995_1_, 0, 0};
constexpr const ScaleEntry* scale_995_[] = {&scale_995_0_, &scale_995_1_};
constexpr DefinitionEntry def_995_{"XDT2", 0, 1, scale_995_};
constexpr Ratio ratio_996_0_[] = {{10, 8}};
constexpr ScaleEntry scale_996_0_{"XEN2", "", "", ratio_996_0_, 0, 8};
constexpr Ratio ratio_996_1_[] = {{10, 0}};
constexpr ScaleEntry scale_996_1_{"atomic", "", "", ratio_996_1_, 0, 0};
constexpr const ScaleEntry* scale_996_[] = {&scale_996_0_, &scale_996_1_};
constexpr DefinitionEntry def_996_{"XEN2", 0, 1, scale_996_};
constexpr Ratio ratio_997_0_[] = {{10, 18}};
constexpr ScaleEntry scale_997_0_{"SHAKE2", "", "", ratio_997_0_, 0, 18};
constexpr Ratio ratio_997_1_[] = {{10, 0}};
constexpr ScaleEntry scale_997_1_{"atomic", "", "", ratio_997_1_, 0, 0};
constexpr const ScaleEntry* scale_997_[] = {&scale_997_0_, &scale_997_1_};
constexpr DefinitionEntry def_997_{"SHAKE2", 0, 1, scale_997_};
constexpr Ratio ratio_998_0_[] = {{10, 18}};
constexpr ScaleEntry scale_998_0_{"ETHPY2", "", "", ratio_998_0_, 0, 18};
constexpr Ratio ratio_998_1_[] = {{10, 0}};
constexpr ScaleEntry scale_998_1_{"atomic", "", "", ratio_998_1_, 0, 0};
constexpr const ScaleEntry* scale_998_[] = {&scale_998_0_, &scale_998_1_};
constexpr DefinitionEntry def_998_{"ETHPY2", 0, 1, scale_998_};
constexpr Ratio ratio_999_0_[] = {{10, 18}};
constexpr ScaleEntry scale_999_0_{"YRISE2", "", "", ratio_999_0_, 0, 18};
constexpr Ratio ratio_999_1_[] = {{10, 0}};
constexpr ScaleEntry scale_999_1_{"atomic", "", "", ratio_999_1_, 0, 0};
constexpr const ScaleEntry* scale_999_[] = {&scale_999_0_, &scale_999_1_};
constexpr DefinitionEntry def_999_{"YRISE2", 0, 1, scale_999_};
constexpr Ratio ratio_1000_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1000_0_{"PLAAS2", "", "", ratio_1000_0_, 0, 18};
constexpr Ratio ratio_1000_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1000_1_{"atomic", "", "", ratio_1000_1_, 0, 0};
constexpr const ScaleEntry* scale_1000_[] = {&scale_1000_0_, &scale_1000_1_};
constexpr DefinitionEntry def_1000_{"PLAAS2", 0, 1, scale_1000_};
constexpr Ratio ratio_1001_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1001_0_{"PIE2", "", "", ratio_1001_0_, 0, 18};
constexpr Ratio ratio_1001_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1001_1_{"atomic", "", "", ratio_1001_1_, 0, 0};
constexpr const ScaleEntry* scale_1001_[] = {&scale_1001_0_, &scale_1001_1_};
constexpr DefinitionEntry def_1001_{"PIE2", 0, 1, scale_1001_};
constexpr Ratio ratio_1002_0_[] = {{10, 9}};
constexpr ScaleEntry scale_1002_0_{"RLC2", "", "", ratio_1002_0_, 0, 9};
constexpr Ratio ratio_1002_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1002_1_{"atomic", "", "", ratio_1002_1_, 0, 0};
constexpr const ScaleEntry* scale_1002_[] = {&scale_1002_0_, &scale_1002_1_};
constexpr DefinitionEntry def_1002_{"RLC2", 0, 1, scale_1002_};
constexpr Ratio ratio_1003_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1003_0_{"CRAD2", "", "", ratio_1003_0_, 0, 18};
constexpr Ratio ratio_1003_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1003_1_{"atomic", "", "", ratio_1003_1_, 0, 0};
constexpr const ScaleEntry* scale_1003_[] = {&scale_1003_0_, &scale_1003_1_};
constexpr DefinitionEntry def_1003_{"CRAD2", 0, 1, scale_1003_};
constexpr Ratio ratio_1004_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1004_0_{"STONK2", "", "", ratio_1004_0_, 0, 18};
constexpr Ratio ratio_1004_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1004_1_{"atomic", "", "", ratio_1004_1_, 0, 0};
constexpr const ScaleEntry* scale_1004_[] = {&scale_1004_0_, &scale_1004_1_};
constexpr DefinitionEntry def_1004_{"STONK2", 0, 1, scale_1004_};
constexpr Ratio ratio_1005_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1005_0_{"HYPE2", "", "", ratio_1005_0_, 0, 18};
constexpr Ratio ratio_1005_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1005_1_{"atomic", "", "", ratio_1005_1_, 0, 0};
constexpr const ScaleEntry* scale_1005_[] = {&scale_1005_0_, &scale_1005_1_};
constexpr DefinitionEntry def_1005_{"HYPE2", 0, 1, scale_1005_};
constexpr Ratio ratio_1006_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1006_0_{"YFID2", "", "", ratio_1006_0_, 0, 18};
constexpr Ratio ratio_1006_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1006_1_{"atomic", "", "", ratio_1006_1_, 0, 0};
constexpr const ScaleEntry* scale_1006_[] = {&scale_1006_0_, &scale_1006_1_};
constexpr DefinitionEntry def_1006_{"YFID2", 0, 1, scale_1006_};
constexpr Ratio ratio_1007_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1007_0_{"PJM2", "", "", ratio_1007_0_, 0, 18};
constexpr Ratio ratio_1007_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1007_1_{"atomic", "", "", ratio_1007_1_, 0, 0};
constexpr const ScaleEntry* scale_1007_[] = {&scale_1007_0_, &scale_1007_1_};
constexpr DefinitionEntry def_1007_{"PJM2", 0, 1, scale_1007_};
constexpr Ratio ratio_1008_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1008_0_{"REL2", "", "", ratio_1008_0_, 0, 18};
constexpr Ratio ratio_1008_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1008_1_{"atomic", "", "", ratio_1008_1_, 0, 0};
constexpr const ScaleEntry* scale_1008_[] = {&scale_1008_0_, &scale_1008_1_};
constexpr DefinitionEntry def_1008_{"REL2", 0, 1, scale_1008_};
constexpr Ratio ratio_1009_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1009_0_{"RAIN2", "", "", ratio_1009_0_, 0, 18};
constexpr Ratio ratio_1009_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1009_1_{"atomic", "", "", ratio_1009_1_, 0, 0};
constexpr const ScaleEntry* scale_1009_[] = {&scale_1009_0_, &scale_1009_1_};
constexpr DefinitionEntry def_1009_{"RAIN2", 0, 1, scale_1009_};
constexpr Ratio ratio_1010_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1010_0_{"LAR2", "", "", ratio_1010_0_, 0, 18};
constexpr Ratio ratio_1010_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1010_1_{"atomic", "", "", ratio_1010_1_, 0, 0};
constexpr const ScaleEntry* scale_1010_[] = {&scale_1010_0_, &scale_1010_1_};
constexpr DefinitionEntry def_1010_{"LAR2", 0, 1, scale_1010_};
constexpr Ratio ratio_1011_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1011_0_{"POLIS2", "", "", ratio_1011_0_, 0, 18};
constexpr Ratio ratio_1011_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1011_1_{"atomic", "", "", ratio_1011_1_, 0, 0};
constexpr const ScaleEntry* scale_1011_[] = {&scale_1011_0_, &scale_1011_1_};
constexpr DefinitionEntry def_1011_{"POLIS2", 0, 1, scale_1011_};
constexpr Ratio ratio_1012_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1012_0_{"CORE2", "", "", ratio_1012_0_, 0, 18};
constexpr Ratio ratio_1012_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1012_1_{"atomic", "", "", ratio_1012_1_, 0, 0};
constexpr const ScaleEntry* scale_1012_[] = {&scale_1012_0_, &scale_1012_1_};
constexpr DefinitionEntry def_1012_{"CORE2", 0, 1, scale_1012_};
constexpr Ratio ratio_1013_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1013_0_{"MXT2", "", "", ratio_1013_0_, 0, 18};
constexpr Ratio ratio_1013_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1013_1_{"atomic", "", "", ratio_1013_1_, 0, 0};
constexpr const ScaleEntry* scale_1013_[] = {&scale_1013_0_, &scale_1013_1_};
constexpr DefinitionEntry def_1013_{"MXT2", 0, 1, scale_1013_};
constexpr Ratio ratio_1014_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1014_0_{"MDTL2", "", "", ratio_1014_0_, 0, 18};
constexpr Ratio ratio_1014_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1014_1_{"atomic", "", "", ratio_1014_1_, 0, 0};
constexpr const ScaleEntry* scale_1014_[] = {&scale_1014_0_, &scale_1014_1_};
constexpr DefinitionEntry def_1014_{"MDTL2", 0, 1, scale_1014_};
constexpr Ratio ratio_1015_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1015_0_{"ASUSD2", "", "", ratio_1015_0_, 0, 18};
constexpr Ratio ratio_1015_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1015_1_{"atomic", "", "", ratio_1015_1_, 0, 0};
constexpr const ScaleEntry* scale_1015_[] = {&scale_1015_0_, &scale_1015_1_};
constexpr DefinitionEntry def_1015_{"ASUSD2", 0, 1, scale_1015_};
constexpr Ratio ratio_1016_0_[] = {{10, 8}};
constexpr ScaleEntry scale_1016_0_{"PEAK2", "", "", ratio_1016_0_, 0, 8};
constexpr Ratio ratio_1016_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1016_1_{"atomic", "", "", ratio_1016_1_, 0, 0};
constexpr const ScaleEntry* scale_1016_[] = {&scale_1016_0_, &scale_1016_1_};
constexpr DefinitionEntry def_1016_{"PEAK2", 0, 1, scale_1016_};
constexpr Ratio ratio_1017_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1017_0_{"XTP2", "", "", ratio_1017_0_, 0, 18};
constexpr Ratio ratio_1017_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1017_1_{"atomic", "", "", ratio_1017_1_, 0, 0};
constexpr const ScaleEntry* scale_1017_[] = {&scale_1017_0_, &scale_1017_1_};
constexpr DefinitionEntry def_1017_{"XTP2", 0, 1, scale_1017_};
constexpr Ratio ratio_1018_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1018_0_{"MPH2", "", "", ratio_1018_0_, 0, 18};
constexpr Ratio ratio_1018_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1018_1_{"atomic", "", "", ratio_1018_1_, 0, 0};
constexpr const ScaleEntry* scale_1018_[] = {&scale_1018_0_, &scale_1018_1_};
constexpr DefinitionEntry def_1018_{"MPH2", 0, 1, scale_1018_};
constexpr Ratio ratio_1019_0_[] = {{10, 8}};
constexpr ScaleEntry scale_1019_0_{"JREX2", "", "", ratio_1019_0_, 0, 8};
constexpr Ratio ratio_1019_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1019_1_{"atomic", "", "", ratio_1019_1_, 0, 0};
constexpr const ScaleEntry* scale_1019_[] = {&scale_1019_0_, &scale_1019_1_};
constexpr DefinitionEntry def_1019_{"JREX2", 0, 1, scale_1019_};
constexpr Ratio ratio_1020_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1020_0_{"CFI2", "", "", ratio_1020_0_, 0, 18};
constexpr Ratio ratio_1020_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1020_1_{"atomic", "", "", ratio_1020_1_, 0, 0};
constexpr const ScaleEntry* scale_1020_[] = {&scale_1020_0_, &scale_1020_1_};
constexpr DefinitionEntry def_1020_{"CFI2", 0, 1, scale_1020_};
constexpr Ratio ratio_1021_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1021_0_{"DGCL2", "", "", ratio_1021_0_, 0, 18};
constexpr Ratio ratio_1021_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1021_1_{"atomic", "", "", ratio_1021_1_, 0, 0};
constexpr const ScaleEntry* scale_1021_[] = {&scale_1021_0_, &scale_1021_1_};
constexpr DefinitionEntry def_1021_{"DGCL2", 0, 1, scale_1021_};
constexpr Ratio ratio_1022_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1022_0_{"ENOL2", "", "", ratio_1022_0_, 0, 18};
constexpr Ratio ratio_1022_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1022_1_{"atomic", "", "", ratio_1022_1_, 0, 0};
constexpr const ScaleEntry* scale_1022_[] = {&scale_1022_0_, &scale_1022_1_};
constexpr DefinitionEntry def_1022_{"ENOL2", 0, 1, scale_1022_};
constexpr Ratio ratio_1023_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1023_0_{"LNC2", "", "", ratio_1023_0_, 0, 18};
constexpr Ratio ratio_1023_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1023_1_{"atomic", "", "", ratio_1023_1_, 0, 0};
constexpr const ScaleEntry* scale_1023_[] = {&scale_1023_0_, &scale_1023_1_};
constexpr DefinitionEntry def_1023_{"LNC2", 0, 1, scale_1023_};
constexpr Ratio ratio_1024_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1024_0_{"GAME2", "", "", ratio_1024_0_, 0, 18};
constexpr Ratio ratio_1024_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1024_1_{"atomic", "", "", ratio_1024_1_, 0, 0};
constexpr const ScaleEntry* scale_1024_[] = {&scale_1024_0_, &scale_1024_1_};
constexpr DefinitionEntry def_1024_{"GAME2", 0, 1, scale_1024_};
constexpr Ratio ratio_1025_0_[] = {{10, 9}};
constexpr ScaleEntry scale_1025_0_{"AURA2", "", "", ratio_1025_0_, 0, 9};
constexpr Ratio ratio_1025_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1025_1_{"atomic", "", "", ratio_1025_1_, 0, 0};
constexpr const ScaleEntry* scale_1025_[] = {&scale_1025_0_, &scale_1025_1_};
constexpr DefinitionEntry def_1025_{"AURA2", 0, 1, scale_1025_};
constexpr Ratio ratio_1026_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1026_0_{"CHOP2", "", "", ratio_1026_0_, 0, 18};
constexpr Ratio ratio_1026_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1026_1_{"atomic", "", "", ratio_1026_1_, 0, 0};
constexpr const ScaleEntry* scale_1026_[] = {&scale_1026_0_, &scale_1026_1_};
constexpr DefinitionEntry def_1026_{"CHOP2", 0, 1, scale_1026_};
constexpr Ratio ratio_1027_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1027_0_{"EXRD2", "", "", ratio_1027_0_, 0, 18};
constexpr Ratio ratio_1027_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1027_1_{"atomic", "", "", ratio_1027_1_, 0, 0};
constexpr const ScaleEntry* scale_1027_[] = {&scale_1027_0_, &scale_1027_1_};
constexpr DefinitionEntry def_1027_{"EXRD2", 0, 1, scale_1027_};
constexpr Ratio ratio_1028_0_[] = {{10, 8}};
constexpr ScaleEntry scale_1028_0_{"BKY2", "", "", ratio_1028_0_, 0, 8};
constexpr Ratio ratio_1028_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1028_1_{"atomic", "", "", ratio_1028_1_, 0, 0};
constexpr const ScaleEntry* scale_1028_[] = {&scale_1028_0_, &scale_1028_1_};
constexpr DefinitionEntry def_1028_{"BKY2", 0, 1, scale_1028_};
constexpr Ratio ratio_1029_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1029_0_{"UNICRAP2", "", "", ratio_1029_0_, 0, 18};
constexpr Ratio ratio_1029_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1029_1_{"atomic", "", "", ratio_1029_1_, 0, 0};
constexpr const ScaleEntry* scale_1029_[] = {&scale_1029_0_, &scale_1029_1_};
constexpr DefinitionEntry def_1029_{"UNICRAP2", 0, 1, scale_1029_};
constexpr Ratio ratio_1030_0_[] = {{10, 16}};
constexpr ScaleEntry scale_1030_0_{"MOF2", "", "", ratio_1030_0_, 0, 16};
constexpr Ratio ratio_1030_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1030_1_{"atomic", "", "", ratio_1030_1_, 0, 0};
constexpr const ScaleEntry* scale_1030_[] = {&scale_1030_0_, &scale_1030_1_};
constexpr DefinitionEntry def_1030_{"MOF2", 0, 1, scale_1030_};
constexpr Ratio ratio_1031_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1031_0_{"GRAIN2", "", "", ratio_1031_0_, 0, 18};
constexpr Ratio ratio_1031_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1031_1_{"atomic", "", "", ratio_1031_1_, 0, 0};
constexpr const ScaleEntry* scale_1031_[] = {&scale_1031_0_, &scale_1031_1_};
constexpr DefinitionEntry def_1031_{"GRAIN2", 0, 1, scale_1031_};
constexpr Ratio ratio_1032_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1032_0_{"KUN2", "", "", ratio_1032_0_, 0, 18};
constexpr Ratio ratio_1032_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1032_1_{"atomic", "", "", ratio_1032_1_, 0, 0};
constexpr const ScaleEntry* scale_1032_[] = {&scale_1032_0_, &scale_1032_1_};
constexpr DefinitionEntry def_1032_{"KUN2", 0, 1, scale_1032_};
constexpr Ratio ratio_1033_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1033_0_{"MVP2", "", "", ratio_1033_0_, 0, 18};
constexpr Ratio ratio_1033_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1033_1_{"atomic", "", "", ratio_1033_1_, 0, 0};
constexpr const ScaleEntry* scale_1033_[] = {&scale_1033_0_, &scale_1033_1_};
constexpr DefinitionEntry def_1033_{"MVP2", 0, 1, scale_1033_};
constexpr Ratio ratio_1034_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1034_0_{"MDS2", "", "", ratio_1034_0_, 0, 18};
constexpr Ratio ratio_1034_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1034_1_{"atomic", "", "", ratio_1034_1_, 0, 0};
constexpr const ScaleEntry* scale_1034_[] = {&scale_1034_0_, &scale_1034_1_};
constexpr DefinitionEntry def_1034_{"MDS2", 0, 1, scale_1034_};
constexpr Ratio ratio_1035_0_[] = {{10, 8}};
constexpr ScaleEntry scale_1035_0_{"BTSE2", "", "", ratio_1035_0_, 0, 8};
constexpr Ratio ratio_1035_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1035_1_{"atomic", "", "", ratio_1035_1_, 0, 0};
constexpr const ScaleEntry* scale_1035_[] = {&scale_1035_0_, &scale_1035_1_};
constexpr DefinitionEntry def_1035_{"BTSE2", 0, 1, scale_1035_};
constexpr Ratio ratio_1036_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1036_0_{"WINGS2", "", "", ratio_1036_0_, 0, 18};
constexpr Ratio ratio_1036_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1036_1_{"atomic", "", "", ratio_1036_1_, 0, 0};
constexpr const ScaleEntry* scale_1036_[] = {&scale_1036_0_, &scale_1036_1_};
constexpr DefinitionEntry def_1036_{"WINGS2", 0, 1, scale_1036_};
constexpr Ratio ratio_1037_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1037_0_{"BNSD2", "", "", ratio_1037_0_, 0, 18};
constexpr Ratio ratio_1037_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1037_1_{"atomic", "", "", ratio_1037_1_, 0, 0};
constexpr const ScaleEntry* scale_1037_[] = {&scale_1037_0_, &scale_1037_1_};
constexpr DefinitionEntry def_1037_{"BNSD2", 0, 1, scale_1037_};
constexpr Ratio ratio_1038_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1038_0_{"WISE2", "", "", ratio_1038_0_, 0, 18};
constexpr Ratio ratio_1038_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1038_1_{"atomic", "", "", ratio_1038_1_, 0, 0};
constexpr const ScaleEntry* scale_1038_[] = {&scale_1038_0_, &scale_1038_1_};
constexpr DefinitionEntry def_1038_{"WISE2", 0, 1, scale_1038_};
constexpr Ratio ratio_1039_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1039_0_{"MARS2", "", "", ratio_1039_0_, 0, 18};
constexpr Ratio ratio_1039_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1039_1_{"atomic", "", "", ratio_1039_1_, 0, 0};
constexpr const ScaleEntry* scale_1039_[] = {&scale_1039_0_, &scale_1039_1_};
constexpr DefinitionEntry def_1039_{"MARS2", 0, 1, scale_1039_};
constexpr Ratio ratio_1040_0_[] = {{10, 8}};
constexpr ScaleEntry scale_1040_0_{"KOIN2", "", "", ratio_1040_0_, 0, 8};
constexpr Ratio ratio_1040_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1040_1_{"atomic", "", "", ratio_1040_1_, 0, 0};
constexpr const ScaleEntry* scale_1040_[] = {&scale_1040_0_, &scale_1040_1_};
constexpr DefinitionEntry def_1040_{"KOIN2", 0, 1, scale_1040_};
constexpr Ratio ratio_1041_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1041_0_{"LMY2", "", "", ratio_1041_0_, 0, 18};
constexpr Ratio ratio_1041_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1041_1_{"atomic", "", "", ratio_1041_1_, 0, 0};
constexpr const ScaleEntry* scale_1041_[] = {&scale_1041_0_, &scale_1041_1_};
constexpr DefinitionEntry def_1041_{"LMY2", 0, 1, scale_1041_};
constexpr Ratio ratio_1042_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1042_0_{"UBEX2", "", "", ratio_1042_0_, 0, 18};
constexpr Ratio ratio_1042_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1042_1_{"atomic", "", "", ratio_1042_1_, 0, 0};
constexpr const ScaleEntry* scale_1042_[] = {&scale_1042_0_, &scale_1042_1_};
constexpr DefinitionEntry def_1042_{"UBEX2", 0, 1, scale_1042_};
constexpr Ratio ratio_1043_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1043_0_{"MFG2", "", "", ratio_1043_0_, 0, 18};
constexpr Ratio ratio_1043_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1043_1_{"atomic", "", "", ratio_1043_1_, 0, 0};
constexpr const ScaleEntry* scale_1043_[] = {&scale_1043_0_, &scale_1043_1_};
constexpr DefinitionEntry def_1043_{"MFG2", 0, 1, scale_1043_};
constexpr Ratio ratio_1044_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1044_0_{"ZCC2", "", "", ratio_1044_0_, 0, 18};
constexpr Ratio ratio_1044_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1044_1_{"atomic", "", "", ratio_1044_1_, 0, 0};
constexpr const ScaleEntry* scale_1044_[] = {&scale_1044_0_, &scale_1044_1_};
constexpr DefinitionEntry def_1044_{"ZCC2", 0, 1, scale_1044_};
constexpr Ratio ratio_1045_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1045_0_{"USDN2", "", "", ratio_1045_0_, 0, 18};
constexpr Ratio ratio_1045_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1045_1_{"atomic", "", "", ratio_1045_1_, 0, 0};
constexpr const ScaleEntry* scale_1045_[] = {&scale_1045_0_, &scale_1045_1_};
constexpr DefinitionEntry def_1045_{"USDN2", 0, 1, scale_1045_};
constexpr Ratio ratio_1046_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1046_0_{"BBC2", "", "", ratio_1046_0_, 0, 18};
constexpr Ratio ratio_1046_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1046_1_{"atomic", "", "", ratio_1046_1_, 0, 0};
constexpr const ScaleEntry* scale_1046_[] = {&scale_1046_0_, &scale_1046_1_};
constexpr DefinitionEntry def_1046_{"BBC2", 0, 1, scale_1046_};
constexpr Ratio ratio_1047_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1047_0_{"CREED2", "", "", ratio_1047_0_, 0, 18};
constexpr Ratio ratio_1047_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1047_1_{"atomic", "", "", ratio_1047_1_, 0, 0};
constexpr const ScaleEntry* scale_1047_[] = {&scale_1047_0_, &scale_1047_1_};
constexpr DefinitionEntry def_1047_{"CREED2", 0, 1, scale_1047_};
constexpr Ratio ratio_1048_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1048_0_{"ZAP2", "", "", ratio_1048_0_, 0, 18};
constexpr Ratio ratio_1048_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1048_1_{"atomic", "", "", ratio_1048_1_, 0, 0};
constexpr const ScaleEntry* scale_1048_[] = {&scale_1048_0_, &scale_1048_1_};
constexpr DefinitionEntry def_1048_{"ZAP2", 0, 1, scale_1048_};
constexpr Ratio ratio_1049_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1049_0_{"TLN2", "", "", ratio_1049_0_, 0, 18};
constexpr Ratio ratio_1049_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1049_1_{"atomic", "", "", ratio_1049_1_, 0, 0};
constexpr const ScaleEntry* scale_1049_[] = {&scale_1049_0_, &scale_1049_1_};
constexpr DefinitionEntry def_1049_{"TLN2", 0, 1, scale_1049_};
constexpr Ratio ratio_1050_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1050_0_{"IBETH2", "", "", ratio_1050_0_, 0, 18};
constexpr Ratio ratio_1050_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1050_1_{"atomic", "", "", ratio_1050_1_, 0, 0};
constexpr const ScaleEntry* scale_1050_[] = {&scale_1050_0_, &scale_1050_1_};
constexpr DefinitionEntry def_1050_{"IBETH2", 0, 1, scale_1050_};
constexpr Ratio ratio_1051_0_[] = {{10, 9}};
constexpr ScaleEntry scale_1051_0_{"MARK2", "", "", ratio_1051_0_, 0, 9};
constexpr Ratio ratio_1051_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1051_1_{"atomic", "", "", ratio_1051_1_, 0, 0};
constexpr const ScaleEntry* scale_1051_[] = {&scale_1051_0_, &scale_1051_1_};
constexpr DefinitionEntry def_1051_{"MARK2", 0, 1, scale_1051_};
constexpr Ratio ratio_1052_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1052_0_{"GNO2", "", "", ratio_1052_0_, 0, 18};
constexpr Ratio ratio_1052_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1052_1_{"atomic", "", "", ratio_1052_1_, 0, 0};
constexpr const ScaleEntry* scale_1052_[] = {&scale_1052_0_, &scale_1052_1_};
constexpr DefinitionEntry def_1052_{"GNO2", 0, 1, scale_1052_};
constexpr Ratio ratio_1053_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1053_0_{"RAUX2", "", "", ratio_1053_0_, 0, 18};
constexpr Ratio ratio_1053_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1053_1_{"atomic", "", "", ratio_1053_1_, 0, 0};
constexpr const ScaleEntry* scale_1053_[] = {&scale_1053_0_, &scale_1053_1_};
constexpr DefinitionEntry def_1053_{"RAUX2", 0, 1, scale_1053_};
constexpr Ratio ratio_1054_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1054_0_{"POSH2", "", "", ratio_1054_0_, 0, 18};
constexpr Ratio ratio_1054_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1054_1_{"atomic", "", "", ratio_1054_1_, 0, 0};
constexpr const ScaleEntry* scale_1054_[] = {&scale_1054_0_, &scale_1054_1_};
constexpr DefinitionEntry def_1054_{"POSH2", 0, 1, scale_1054_};
constexpr Ratio ratio_1055_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1055_0_{"AAB2", "", "", ratio_1055_0_, 0, 18};
constexpr Ratio ratio_1055_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1055_1_{"atomic", "", "", ratio_1055_1_, 0, 0};
constexpr const ScaleEntry* scale_1055_[] = {&scale_1055_0_, &scale_1055_1_};
constexpr DefinitionEntry def_1055_{"AAB2", 0, 1, scale_1055_};
constexpr Ratio ratio_1056_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1056_0_{"QCH2", "", "", ratio_1056_0_, 0, 18};
constexpr Ratio ratio_1056_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1056_1_{"atomic", "", "", ratio_1056_1_, 0, 0};
constexpr const ScaleEntry* scale_1056_[] = {&scale_1056_0_, &scale_1056_1_};
constexpr DefinitionEntry def_1056_{"QCH2", 0, 1, scale_1056_};
constexpr Ratio ratio_1057_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1057_0_{"BASED2", "", "", ratio_1057_0_, 0, 18};
constexpr Ratio ratio_1057_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1057_1_{"atomic", "", "", ratio_1057_1_, 0, 0};
constexpr const ScaleEntry* scale_1057_[] = {&scale_1057_0_, &scale_1057_1_};
constexpr DefinitionEntry def_1057_{"BASED2", 0, 1, scale_1057_};
constexpr Ratio ratio_1058_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1058_0_{"MOON2", "", "", ratio_1058_0_, 0, 18};
constexpr Ratio ratio_1058_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1058_1_{"atomic", "", "", ratio_1058_1_, 0, 0};
constexpr const ScaleEntry* scale_1058_[] = {&scale_1058_0_, &scale_1058_1_};
constexpr DefinitionEntry def_1058_{"MOON2", 0, 1, scale_1058_};
constexpr Ratio ratio_1059_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1059_0_{"MSP2", "", "", ratio_1059_0_, 0, 18};
constexpr Ratio ratio_1059_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1059_1_{"atomic", "", "", ratio_1059_1_, 0, 0};
constexpr const ScaleEntry* scale_1059_[] = {&scale_1059_0_, &scale_1059_1_};
constexpr DefinitionEntry def_1059_{"MSP2", 0, 1, scale_1059_};
constexpr Ratio ratio_1060_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1060_0_{"SRN2", "", "", ratio_1060_0_, 0, 18};
constexpr Ratio ratio_1060_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1060_1_{"atomic", "", "", ratio_1060_1_, 0, 0};
constexpr const ScaleEntry* scale_1060_[] = {&scale_1060_0_, &scale_1060_1_};
constexpr DefinitionEntry def_1060_{"SRN2", 0, 1, scale_1060_};
constexpr Ratio ratio_1061_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1061_0_{"BNFI2", "", "", ratio_1061_0_, 0, 18};
constexpr Ratio ratio_1061_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1061_1_{"atomic", "", "", ratio_1061_1_, 0, 0};
constexpr const ScaleEntry* scale_1061_[] = {&scale_1061_0_, &scale_1061_1_};
constexpr DefinitionEntry def_1061_{"BNFI2", 0, 1, scale_1061_};
constexpr Ratio ratio_1062_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1062_0_{"AFI2", "", "", ratio_1062_0_, 0, 18};
constexpr Ratio ratio_1062_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1062_1_{"atomic", "", "", ratio_1062_1_, 0, 0};
constexpr const ScaleEntry* scale_1062_[] = {&scale_1062_0_, &scale_1062_1_};
constexpr DefinitionEntry def_1062_{"AFI2", 0, 1, scale_1062_};
constexpr Ratio ratio_1063_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1063_0_{"BULL2", "", "", ratio_1063_0_, 0, 18};
constexpr Ratio ratio_1063_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1063_1_{"atomic", "", "", ratio_1063_1_, 0, 0};
constexpr const ScaleEntry* scale_1063_[] = {&scale_1063_0_, &scale_1063_1_};
constexpr DefinitionEntry def_1063_{"BULL2", 0, 1, scale_1063_};
constexpr Ratio ratio_1064_0_[] = {{10, 8}};
constexpr ScaleEntry scale_1064_0_{"ASAC2", "", "", ratio_1064_0_, 0, 8};
constexpr Ratio ratio_1064_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1064_1_{"atomic", "", "", ratio_1064_1_, 0, 0};
constexpr const ScaleEntry* scale_1064_[] = {&scale_1064_0_, &scale_1064_1_};
constexpr DefinitionEntry def_1064_{"ASAC2", 0, 1, scale_1064_};
constexpr Ratio ratio_1065_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1065_0_{"SWISS2", "", "", ratio_1065_0_, 0, 18};
constexpr Ratio ratio_1065_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1065_1_{"atomic", "", "", ratio_1065_1_, 0, 0};
constexpr const ScaleEntry* scale_1065_[] = {&scale_1065_0_, &scale_1065_1_};
constexpr DefinitionEntry def_1065_{"SWISS2", 0, 1, scale_1065_};
constexpr Ratio ratio_1066_0_[] = {{10, 8}};
constexpr ScaleEntry scale_1066_0_{"BNS2", "", "", ratio_1066_0_, 0, 8};
constexpr Ratio ratio_1066_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1066_1_{"atomic", "", "", ratio_1066_1_, 0, 0};
constexpr const ScaleEntry* scale_1066_[] = {&scale_1066_0_, &scale_1066_1_};
constexpr DefinitionEntry def_1066_{"BNS2", 0, 1, scale_1066_};
constexpr Ratio ratio_1067_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1067_0_{"CHADS2", "", "", ratio_1067_0_, 0, 18};
constexpr Ratio ratio_1067_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1067_1_{"atomic", "", "", ratio_1067_1_, 0, 0};
constexpr const ScaleEntry* scale_1067_[] = {&scale_1067_0_, &scale_1067_1_};
constexpr DefinitionEntry def_1067_{"CHADS2", 0, 1, scale_1067_};
constexpr Ratio ratio_1068_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1068_0_{"ISLA2", "", "", ratio_1068_0_, 0, 18};
constexpr Ratio ratio_1068_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1068_1_{"atomic", "", "", ratio_1068_1_, 0, 0};
constexpr const ScaleEntry* scale_1068_[] = {&scale_1068_0_, &scale_1068_1_};
constexpr DefinitionEntry def_1068_{"ISLA2", 0, 1, scale_1068_};
constexpr Ratio ratio_1069_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1069_0_{"POOLZ2", "", "", ratio_1069_0_, 0, 18};
constexpr Ratio ratio_1069_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1069_1_{"atomic", "", "", ratio_1069_1_, 0, 0};
constexpr const ScaleEntry* scale_1069_[] = {&scale_1069_0_, &scale_1069_1_};
constexpr DefinitionEntry def_1069_{"POOLZ2", 0, 1, scale_1069_};
constexpr Ratio ratio_1070_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1070_0_{"DTA2", "", "", ratio_1070_0_, 0, 18};
constexpr Ratio ratio_1070_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1070_1_{"atomic", "", "", ratio_1070_1_, 0, 0};
constexpr const ScaleEntry* scale_1070_[] = {&scale_1070_0_, &scale_1070_1_};
constexpr DefinitionEntry def_1070_{"DTA2", 0, 1, scale_1070_};
constexpr Ratio ratio_1071_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1071_0_{"YUP2", "", "", ratio_1071_0_, 0, 18};
constexpr Ratio ratio_1071_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1071_1_{"atomic", "", "", ratio_1071_1_, 0, 0};
constexpr const ScaleEntry* scale_1071_[] = {&scale_1071_0_, &scale_1071_1_};
constexpr DefinitionEntry def_1071_{"YUP2", 0, 1, scale_1071_};
constexpr Ratio ratio_1072_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1072_0_{"OPEN2", "", "", ratio_1072_0_, 0, 18};
constexpr Ratio ratio_1072_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1072_1_{"atomic", "", "", ratio_1072_1_, 0, 0};
constexpr const ScaleEntry* scale_1072_[] = {&scale_1072_0_, &scale_1072_1_};
constexpr DefinitionEntry def_1072_{"OPEN2", 0, 1, scale_1072_};
constexpr Ratio ratio_1073_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1073_0_{"BKBT2", "", "", ratio_1073_0_, 0, 18};
constexpr Ratio ratio_1073_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1073_1_{"atomic", "", "", ratio_1073_1_, 0, 0};
constexpr const ScaleEntry* scale_1073_[] = {&scale_1073_0_, &scale_1073_1_};
constexpr DefinitionEntry def_1073_{"BKBT2", 0, 1, scale_1073_};
constexpr Ratio ratio_1074_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1074_0_{"TON2", "", "", ratio_1074_0_, 0, 18};
constexpr Ratio ratio_1074_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1074_1_{"atomic", "", "", ratio_1074_1_, 0, 0};
constexpr const ScaleEntry* scale_1074_[] = {&scale_1074_0_, &scale_1074_1_};
constexpr DefinitionEntry def_1074_{"TON2", 0, 1, scale_1074_};
constexpr Ratio ratio_1075_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1075_0_{"KEN2", "", "", ratio_1075_0_, 0, 18};
constexpr Ratio ratio_1075_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1075_1_{"atomic", "", "", ratio_1075_1_, 0, 0};
constexpr const ScaleEntry* scale_1075_[] = {&scale_1075_0_, &scale_1075_1_};
constexpr DefinitionEntry def_1075_{"KEN2", 0, 1, scale_1075_};
constexpr Ratio ratio_1076_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1076_0_{"PFARM2", "", "", ratio_1076_0_, 0, 18};
constexpr Ratio ratio_1076_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1076_1_{"atomic", "", "", ratio_1076_1_, 0, 0};
constexpr const ScaleEntry* scale_1076_[] = {&scale_1076_0_, &scale_1076_1_};
constexpr DefinitionEntry def_1076_{"PFARM2", 0, 1, scale_1076_};
constexpr Ratio ratio_1077_0_[] = {{10, 0}};
constexpr ScaleEntry scale_1077_0_{"CVD2", "", "", ratio_1077_0_, 0, 0};
constexpr const ScaleEntry* scale_1077_[] = {&scale_1077_0_};
constexpr DefinitionEntry def_1077_{"CVD2", 0, 0, scale_1077_};
constexpr Ratio ratio_1078_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1078_0_{"VLT2", "", "", ratio_1078_0_, 0, 18};
constexpr Ratio ratio_1078_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1078_1_{"atomic", "", "", ratio_1078_1_, 0, 0};
constexpr const ScaleEntry* scale_1078_[] = {&scale_1078_0_, &scale_1078_1_};
constexpr DefinitionEntry def_1078_{"VLT2", 0, 1, scale_1078_};
constexpr Ratio ratio_1079_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1079_0_{"GEEQ2", "", "", ratio_1079_0_, 0, 18};
constexpr Ratio ratio_1079_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1079_1_{"atomic", "", "", ratio_1079_1_, 0, 0};
constexpr const ScaleEntry* scale_1079_[] = {&scale_1079_0_, &scale_1079_1_};
constexpr DefinitionEntry def_1079_{"GEEQ2", 0, 1, scale_1079_};
constexpr Ratio ratio_1080_0_[] = {{10, 8}};
constexpr ScaleEntry scale_1080_0_{"UP2", "", "", ratio_1080_0_, 0, 8};
constexpr Ratio ratio_1080_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1080_1_{"atomic", "", "", ratio_1080_1_, 0, 0};
constexpr const ScaleEntry* scale_1080_[] = {&scale_1080_0_, &scale_1080_1_};
constexpr DefinitionEntry def_1080_{"UP2", 0, 1, scale_1080_};
constexpr Ratio ratio_1081_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1081_0_{"HTB2", "", "", ratio_1081_0_, 0, 18};
constexpr Ratio ratio_1081_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1081_1_{"atomic", "", "", ratio_1081_1_, 0, 0};
constexpr const ScaleEntry* scale_1081_[] = {&scale_1081_0_, &scale_1081_1_};
constexpr DefinitionEntry def_1081_{"HTB2", 0, 1, scale_1081_};
constexpr Ratio ratio_1082_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1082_0_{"XFYI2", "", "", ratio_1082_0_, 0, 18};
constexpr Ratio ratio_1082_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1082_1_{"atomic", "", "", ratio_1082_1_, 0, 0};
constexpr const ScaleEntry* scale_1082_[] = {&scale_1082_0_, &scale_1082_1_};
constexpr DefinitionEntry def_1082_{"XFYI2", 0, 1, scale_1082_};
constexpr Ratio ratio_1083_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1083_0_{"FYZ2", "", "", ratio_1083_0_, 0, 18};
constexpr Ratio ratio_1083_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1083_1_{"atomic", "", "", ratio_1083_1_, 0, 0};
constexpr const ScaleEntry* scale_1083_[] = {&scale_1083_0_, &scale_1083_1_};
constexpr DefinitionEntry def_1083_{"FYZ2", 0, 1, scale_1083_};
constexpr Ratio ratio_1084_0_[] = {{10, 4}};
constexpr ScaleEntry scale_1084_0_{"BAEPAY2", "", "", ratio_1084_0_, 0, 4};
constexpr Ratio ratio_1084_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1084_1_{"atomic", "", "", ratio_1084_1_, 0, 0};
constexpr const ScaleEntry* scale_1084_[] = {&scale_1084_0_, &scale_1084_1_};
constexpr DefinitionEntry def_1084_{"BAEPAY2", 0, 1, scale_1084_};
constexpr Ratio ratio_1085_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1085_0_{"BPTN2", "", "", ratio_1085_0_, 0, 18};
constexpr Ratio ratio_1085_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1085_1_{"atomic", "", "", ratio_1085_1_, 0, 0};
constexpr const ScaleEntry* scale_1085_[] = {&scale_1085_0_, &scale_1085_1_};
constexpr DefinitionEntry def_1085_{"BPTN2", 0, 1, scale_1085_};
constexpr Ratio ratio_1086_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1086_0_{"ELET2", "", "", ratio_1086_0_, 0, 18};
constexpr Ratio ratio_1086_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1086_1_{"atomic", "", "", ratio_1086_1_, 0, 0};
constexpr const ScaleEntry* scale_1086_[] = {&scale_1086_0_, &scale_1086_1_};
constexpr DefinitionEntry def_1086_{"ELET2", 0, 1, scale_1086_};
constexpr Ratio ratio_1087_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1087_0_{"3CRV2", "", "", ratio_1087_0_, 0, 18};
constexpr Ratio ratio_1087_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1087_1_{"atomic", "", "", ratio_1087_1_, 0, 0};
constexpr const ScaleEntry* scale_1087_[] = {&scale_1087_0_, &scale_1087_1_};
constexpr DefinitionEntry def_1087_{"3CRV2", 0, 1, scale_1087_};
constexpr Ratio ratio_1088_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1088_0_{"PASS2", "", "", ratio_1088_0_, 0, 18};
constexpr Ratio ratio_1088_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1088_1_{"atomic", "", "", ratio_1088_1_, 0, 0};
constexpr const ScaleEntry* scale_1088_[] = {&scale_1088_0_, &scale_1088_1_};
constexpr DefinitionEntry def_1088_{"PASS2", 0, 1, scale_1088_};
constexpr Ratio ratio_1089_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1089_0_{"YFFII2", "", "", ratio_1089_0_, 0, 18};
constexpr Ratio ratio_1089_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1089_1_{"atomic", "", "", ratio_1089_1_, 0, 0};
constexpr const ScaleEntry* scale_1089_[] = {&scale_1089_0_, &scale_1089_1_};
constexpr DefinitionEntry def_1089_{"YFFII2", 0, 1, scale_1089_};
constexpr Ratio ratio_1090_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1090_0_{"PHA2", "", "", ratio_1090_0_, 0, 18};
constexpr Ratio ratio_1090_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1090_1_{"atomic", "", "", ratio_1090_1_, 0, 0};
constexpr const ScaleEntry* scale_1090_[] = {&scale_1090_0_, &scale_1090_1_};
constexpr DefinitionEntry def_1090_{"PHA2", 0, 1, scale_1090_};
constexpr Ratio ratio_1091_0_[] = {{10, 8}};
constexpr ScaleEntry scale_1091_0_{"CBAT2", "", "", ratio_1091_0_, 0, 8};
constexpr Ratio ratio_1091_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1091_1_{"atomic", "", "", ratio_1091_1_, 0, 0};
constexpr const ScaleEntry* scale_1091_[] = {&scale_1091_0_, &scale_1091_1_};
constexpr DefinitionEntry def_1091_{"CBAT2", 0, 1, scale_1091_};
constexpr Ratio ratio_1092_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1092_0_{"FRY2", "", "", ratio_1092_0_, 0, 18};
constexpr Ratio ratio_1092_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1092_1_{"atomic", "", "", ratio_1092_1_, 0, 0};
constexpr const ScaleEntry* scale_1092_[] = {&scale_1092_0_, &scale_1092_1_};
constexpr DefinitionEntry def_1092_{"FRY2", 0, 1, scale_1092_};
constexpr Ratio ratio_1093_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1093_0_{"UPT2", "", "", ratio_1093_0_, 0, 18};
constexpr Ratio ratio_1093_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1093_1_{"atomic", "", "", ratio_1093_1_, 0, 0};
constexpr const ScaleEntry* scale_1093_[] = {&scale_1093_0_, &scale_1093_1_};
constexpr DefinitionEntry def_1093_{"UPT2", 0, 1, scale_1093_};
constexpr Ratio ratio_1094_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1094_0_{"KOMET2", "", "", ratio_1094_0_, 0, 18};
constexpr Ratio ratio_1094_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1094_1_{"atomic", "", "", ratio_1094_1_, 0, 0};
constexpr const ScaleEntry* scale_1094_[] = {&scale_1094_0_, &scale_1094_1_};
constexpr DefinitionEntry def_1094_{"KOMET2", 0, 1, scale_1094_};
constexpr Ratio ratio_1095_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1095_0_{"PRT2", "", "", ratio_1095_0_, 0, 18};
constexpr Ratio ratio_1095_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1095_1_{"atomic", "", "", ratio_1095_1_, 0, 0};
constexpr const ScaleEntry* scale_1095_[] = {&scale_1095_0_, &scale_1095_1_};
constexpr DefinitionEntry def_1095_{"PRT2", 0, 1, scale_1095_};
constexpr Ratio ratio_1096_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1096_0_{"BONK2", "", "", ratio_1096_0_, 0, 18};
constexpr Ratio ratio_1096_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1096_1_{"atomic", "", "", ratio_1096_1_, 0, 0};
constexpr const ScaleEntry* scale_1096_[] = {&scale_1096_0_, &scale_1096_1_};
constexpr DefinitionEntry def_1096_{"BONK2", 0, 1, scale_1096_};
constexpr Ratio ratio_1097_0_[] = {{10, 8}};
constexpr ScaleEntry scale_1097_0_{"WCHI2", "", "", ratio_1097_0_, 0, 8};
constexpr Ratio ratio_1097_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1097_1_{"atomic", "", "", ratio_1097_1_, 0, 0};
constexpr const ScaleEntry* scale_1097_[] = {&scale_1097_0_, &scale_1097_1_};
constexpr DefinitionEntry def_1097_{"WCHI2", 0, 1, scale_1097_};
constexpr Ratio ratio_1098_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1098_0_{"UNT2", "", "", ratio_1098_0_, 0, 18};
constexpr Ratio ratio_1098_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1098_1_{"atomic", "", "", ratio_1098_1_, 0, 0};
constexpr const ScaleEntry* scale_1098_[] = {&scale_1098_0_, &scale_1098_1_};
constexpr DefinitionEntry def_1098_{"UNT2", 0, 1, scale_1098_};
constexpr Ratio ratio_1099_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1099_0_{"RNDR2", "", "RNDR", ratio_1099_0_, 0, 18};
constexpr Ratio ratio_1099_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1099_1_{"atomic", "", "", ratio_1099_1_, 0, 0};
constexpr const ScaleEntry* scale_1099_[] = {&scale_1099_0_, &scale_1099_1_};
constexpr DefinitionEntry def_1099_{"RNDR2", 0, 1, scale_1099_};
constexpr Ratio ratio_1100_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1100_0_{"QRX2", "", "", ratio_1100_0_, 0, 18};
constexpr Ratio ratio_1100_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1100_1_{"atomic", "", "", ratio_1100_1_, 0, 0};
constexpr const ScaleEntry* scale_1100_[] = {&scale_1100_0_, &scale_1100_1_};
constexpr DefinitionEntry def_1100_{"QRX2", 0, 1, scale_1100_};
constexpr Ratio ratio_1101_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1101_0_{"SAV3", "", "", ratio_1101_0_, 0, 18};
constexpr Ratio ratio_1101_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1101_1_{"atomic", "", "", ratio_1101_1_, 0, 0};
constexpr const ScaleEntry* scale_1101_[] = {&scale_1101_0_, &scale_1101_1_};
constexpr DefinitionEntry def_1101_{"SAV3", 0, 1, scale_1101_};
constexpr Ratio ratio_1102_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1102_0_{"WFIL2", "", "", ratio_1102_0_, 0, 18};
constexpr Ratio ratio_1102_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1102_1_{"atomic", "", "", ratio_1102_1_, 0, 0};
constexpr const ScaleEntry* scale_1102_[] = {&scale_1102_0_, &scale_1102_1_};
constexpr DefinitionEntry def_1102_{"WFIL2", 0, 1, scale_1102_};
constexpr Ratio ratio_1103_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1103_0_{"BUILD2", "", "", ratio_1103_0_, 0, 18};
constexpr Ratio ratio_1103_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1103_1_{"atomic", "", "", ratio_1103_1_, 0, 0};
constexpr const ScaleEntry* scale_1103_[] = {&scale_1103_0_, &scale_1103_1_};
constexpr DefinitionEntry def_1103_{"BUILD2", 0, 1, scale_1103_};
constexpr Ratio ratio_1104_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1104_0_{"TME2", "", "", ratio_1104_0_, 0, 18};
constexpr Ratio ratio_1104_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1104_1_{"atomic", "", "", ratio_1104_1_, 0, 0};
constexpr const ScaleEntry* scale_1104_[] = {&scale_1104_0_, &scale_1104_1_};
constexpr DefinitionEntry def_1104_{"TME2", 0, 1, scale_1104_};
constexpr Ratio ratio_1105_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1105_0_{"NORD2", "", "", ratio_1105_0_, 0, 18};
constexpr Ratio ratio_1105_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1105_1_{"atomic", "", "", ratio_1105_1_, 0, 0};
constexpr const ScaleEntry* scale_1105_[] = {&scale_1105_0_, &scale_1105_1_};
constexpr DefinitionEntry def_1105_{"NORD2", 0, 1, scale_1105_};
constexpr Ratio ratio_1106_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1106_0_{"ABUSD2", "", "", ratio_1106_0_, 0, 18};
constexpr Ratio ratio_1106_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1106_1_{"atomic", "", "", ratio_1106_1_, 0, 0};
constexpr const ScaleEntry* scale_1106_[] = {&scale_1106_0_, &scale_1106_1_};
constexpr DefinitionEntry def_1106_{"ABUSD2", 0, 1, scale_1106_};
constexpr Ratio ratio_1107_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1107_0_{"TMT2", "", "", ratio_1107_0_, 0, 18};
constexpr Ratio ratio_1107_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1107_1_{"atomic", "", "", ratio_1107_1_, 0, 0};
constexpr const ScaleEntry* scale_1107_[] = {&scale_1107_0_, &scale_1107_1_};
constexpr DefinitionEntry def_1107_{"TMT2", 0, 1, scale_1107_};
constexpr Ratio ratio_1108_0_[] = {{10, 0}};
constexpr ScaleEntry scale_1108_0_{"STEEL2", "", "", ratio_1108_0_, 0, 0};
constexpr const ScaleEntry* scale_1108_[] = {&scale_1108_0_};
constexpr DefinitionEntry def_1108_{"STEEL2", 0, 0, scale_1108_};
constexpr Ratio ratio_1109_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1109_0_{"HT2", "", "", ratio_1109_0_, 0, 18};
constexpr Ratio ratio_1109_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1109_1_{"atomic", "", "", ratio_1109_1_, 0, 0};
constexpr const ScaleEntry* scale_1109_[] = {&scale_1109_0_, &scale_1109_1_};
constexpr DefinitionEntry def_1109_{"HT2", 0, 1, scale_1109_};
constexpr Ratio ratio_1110_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1110_0_{"HATCH2", "", "", ratio_1110_0_, 0, 18};
constexpr Ratio ratio_1110_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1110_1_{"atomic", "", "", ratio_1110_1_, 0, 0};
constexpr const ScaleEntry* scale_1110_[] = {&scale_1110_0_, &scale_1110_1_};
constexpr DefinitionEntry def_1110_{"HATCH2", 0, 1, scale_1110_};
constexpr Ratio ratio_1111_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1111_0_{"TRADE2", "", "", ratio_1111_0_, 0, 18};
constexpr Ratio ratio_1111_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1111_1_{"atomic", "", "", ratio_1111_1_, 0, 0};
constexpr const ScaleEntry* scale_1111_[] = {&scale_1111_0_, &scale_1111_1_};
constexpr DefinitionEntry def_1111_{"TRADE2", 0, 1, scale_1111_};
constexpr Ratio ratio_1112_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1112_0_{"BLOC2", "", "", ratio_1112_0_, 0, 18};
constexpr Ratio ratio_1112_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1112_1_{"atomic", "", "", ratio_1112_1_, 0, 0};
constexpr const ScaleEntry* scale_1112_[] = {&scale_1112_0_, &scale_1112_1_};
constexpr DefinitionEntry def_1112_{"BLOC2", 0, 1, scale_1112_};
constexpr Ratio ratio_1113_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1113_0_{"PROPS2", "", "", ratio_1113_0_, 0, 18};
constexpr Ratio ratio_1113_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1113_1_{"atomic", "", "", ratio_1113_1_, 0, 0};
constexpr const ScaleEntry* scale_1113_[] = {&scale_1113_0_, &scale_1113_1_};
constexpr DefinitionEntry def_1113_{"PROPS2", 0, 1, scale_1113_};
constexpr Ratio ratio_1114_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1114_0_{"TRBT2", "", "", ratio_1114_0_, 0, 18};
constexpr Ratio ratio_1114_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1114_1_{"atomic", "", "", ratio_1114_1_, 0, 0};
constexpr const ScaleEntry* scale_1114_[] = {&scale_1114_0_, &scale_1114_1_};
constexpr DefinitionEntry def_1114_{"TRBT2", 0, 1, scale_1114_};
constexpr Ratio ratio_1115_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1115_0_{"BIRD2", "", "", ratio_1115_0_, 0, 18};
constexpr Ratio ratio_1115_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1115_1_{"atomic", "", "", ratio_1115_1_, 0, 0};
constexpr const ScaleEntry* scale_1115_[] = {&scale_1115_0_, &scale_1115_1_};
constexpr DefinitionEntry def_1115_{"BIRD2", 0, 1, scale_1115_};
constexpr Ratio ratio_1116_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1116_0_{"BBRA2", "", "", ratio_1116_0_, 0, 18};
constexpr Ratio ratio_1116_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1116_1_{"atomic", "", "", ratio_1116_1_, 0, 0};
constexpr const ScaleEntry* scale_1116_[] = {&scale_1116_0_, &scale_1116_1_};
constexpr DefinitionEntry def_1116_{"BBRA2", 0, 1, scale_1116_};
constexpr Ratio ratio_1117_0_[] = {{10, 6}};
constexpr ScaleEntry scale_1117_0_{"YFOX2", "", "", ratio_1117_0_, 0, 6};
constexpr Ratio ratio_1117_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1117_1_{"atomic", "", "", ratio_1117_1_, 0, 0};
constexpr const ScaleEntry* scale_1117_[] = {&scale_1117_0_, &scale_1117_1_};
constexpr DefinitionEntry def_1117_{"YFOX2", 0, 1, scale_1117_};
constexpr Ratio ratio_1118_0_[] = {{10, 4}};
constexpr ScaleEntry scale_1118_0_{"VEY2", "", "", ratio_1118_0_, 0, 4};
constexpr Ratio ratio_1118_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1118_1_{"atomic", "", "", ratio_1118_1_, 0, 0};
constexpr const ScaleEntry* scale_1118_[] = {&scale_1118_0_, &scale_1118_1_};
constexpr DefinitionEntry def_1118_{"VEY2", 0, 1, scale_1118_};
constexpr Ratio ratio_1119_0_[] = {{10, 9}};
constexpr ScaleEntry scale_1119_0_{"DFLY2", "", "", ratio_1119_0_, 0, 9};
constexpr Ratio ratio_1119_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1119_1_{"atomic", "", "", ratio_1119_1_, 0, 0};
constexpr const ScaleEntry* scale_1119_[] = {&scale_1119_0_, &scale_1119_1_};
constexpr DefinitionEntry def_1119_{"DFLY2", 0, 1, scale_1119_};
constexpr Ratio ratio_1120_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1120_0_{"UPI2", "", "", ratio_1120_0_, 0, 18};
constexpr Ratio ratio_1120_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1120_1_{"atomic", "", "", ratio_1120_1_, 0, 0};
constexpr const ScaleEntry* scale_1120_[] = {&scale_1120_0_, &scale_1120_1_};
constexpr DefinitionEntry def_1120_{"UPI2", 0, 1, scale_1120_};
constexpr Ratio ratio_1121_0_[] = {{10, 8}};
constexpr ScaleEntry scale_1121_0_{"XQC2", "", "", ratio_1121_0_, 0, 8};
constexpr Ratio ratio_1121_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1121_1_{"atomic", "", "", ratio_1121_1_, 0, 0};
constexpr const ScaleEntry* scale_1121_[] = {&scale_1121_0_, &scale_1121_1_};
constexpr DefinitionEntry def_1121_{"XQC2", 0, 1, scale_1121_};
constexpr Ratio ratio_1122_0_[] = {{10, 8}};
constexpr ScaleEntry scale_1122_0_{"BIKI2", "", "", ratio_1122_0_, 0, 8};
constexpr Ratio ratio_1122_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1122_1_{"atomic", "", "", ratio_1122_1_, 0, 0};
constexpr const ScaleEntry* scale_1122_[] = {&scale_1122_0_, &scale_1122_1_};
constexpr DefinitionEntry def_1122_{"BIKI2", 0, 1, scale_1122_};
constexpr Ratio ratio_1123_0_[] = {{10, 8}};
constexpr ScaleEntry scale_1123_0_{"CCOMP2", "", "", ratio_1123_0_, 0, 8};
constexpr Ratio ratio_1123_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1123_1_{"atomic", "", "", ratio_1123_1_, 0, 0};
constexpr const ScaleEntry* scale_1123_[] = {&scale_1123_0_, &scale_1123_1_};
constexpr DefinitionEntry def_1123_{"CCOMP2", 0, 1, scale_1123_};
constexpr Ratio ratio_1124_0_[] = {{10, 6}};
constexpr ScaleEntry scale_1124_0_{"XSGD2", "", "", ratio_1124_0_, 0, 6};
constexpr Ratio ratio_1124_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1124_1_{"atomic", "", "", ratio_1124_1_, 0, 0};
constexpr const ScaleEntry* scale_1124_[] = {&scale_1124_0_, &scale_1124_1_};
constexpr DefinitionEntry def_1124_{"XSGD2", 0, 1, scale_1124_};
constexpr Ratio ratio_1125_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1125_0_{"BLZN2", "", "", ratio_1125_0_, 0, 18};
constexpr Ratio ratio_1125_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1125_1_{"atomic", "", "", ratio_1125_1_, 0, 0};
constexpr const ScaleEntry* scale_1125_[] = {&scale_1125_0_, &scale_1125_1_};
constexpr DefinitionEntry def_1125_{"BLZN2", 0, 1, scale_1125_};
constexpr Ratio ratio_1126_0_[] = {{10, 8}};
constexpr ScaleEntry scale_1126_0_{"GL2", "", "", ratio_1126_0_, 0, 8};
constexpr Ratio ratio_1126_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1126_1_{"atomic", "", "", ratio_1126_1_, 0, 0};
constexpr const ScaleEntry* scale_1126_[] = {&scale_1126_0_, &scale_1126_1_};
constexpr DefinitionEntry def_1126_{"GL2", 0, 1, scale_1126_};
constexpr Ratio ratio_1127_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1127_0_{"AXN2", "", "", ratio_1127_0_, 0, 18};
constexpr Ratio ratio_1127_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1127_1_{"atomic", "", "", ratio_1127_1_, 0, 0};
constexpr const ScaleEntry* scale_1127_[] = {&scale_1127_0_, &scale_1127_1_};
constexpr DefinitionEntry def_1127_{"AXN2", 0, 1, scale_1127_};
constexpr Ratio ratio_1128_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1128_0_{"UCM2", "", "", ratio_1128_0_, 0, 18};
constexpr Ratio ratio_1128_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1128_1_{"atomic", "", "", ratio_1128_1_, 0, 0};
constexpr const ScaleEntry* scale_1128_[] = {&scale_1128_0_, &scale_1128_1_};
constexpr DefinitionEntry def_1128_{"UCM2", 0, 1, scale_1128_};
constexpr Ratio ratio_1129_0_[] = {{10, 8}};
constexpr ScaleEntry scale_1129_0_{"BTCP2", "", "", ratio_1129_0_, 0, 8};
constexpr Ratio ratio_1129_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1129_1_{"atomic", "", "", ratio_1129_1_, 0, 0};
constexpr const ScaleEntry* scale_1129_[] = {&scale_1129_0_, &scale_1129_1_};
constexpr DefinitionEntry def_1129_{"BTCP2", 0, 1, scale_1129_};
constexpr Ratio ratio_1130_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1130_0_{"OCTO2", "", "", ratio_1130_0_, 0, 18};
constexpr Ratio ratio_1130_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1130_1_{"atomic", "", "", ratio_1130_1_, 0, 0};
constexpr const ScaleEntry* scale_1130_[] = {&scale_1130_0_, &scale_1130_1_};
constexpr DefinitionEntry def_1130_{"OCTO2", 0, 1, scale_1130_};
constexpr Ratio ratio_1131_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1131_0_{"EPAN2", "", "", ratio_1131_0_, 0, 18};
constexpr Ratio ratio_1131_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1131_1_{"atomic", "", "", ratio_1131_1_, 0, 0};
constexpr const ScaleEntry* scale_1131_[] = {&scale_1131_0_, &scale_1131_1_};
constexpr DefinitionEntry def_1131_{"EPAN2", 0, 1, scale_1131_};
constexpr Ratio ratio_1132_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1132_0_{"SKYM2", "", "", ratio_1132_0_, 0, 18};
constexpr Ratio ratio_1132_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1132_1_{"atomic", "", "", ratio_1132_1_, 0, 0};
constexpr const ScaleEntry* scale_1132_[] = {&scale_1132_0_, &scale_1132_1_};
constexpr DefinitionEntry def_1132_{"SKYM2", 0, 1, scale_1132_};
constexpr Ratio ratio_1133_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1133_0_{"LIQ2", "", "", ratio_1133_0_, 0, 18};
constexpr Ratio ratio_1133_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1133_1_{"atomic", "", "", ratio_1133_1_, 0, 0};
constexpr const ScaleEntry* scale_1133_[] = {&scale_1133_0_, &scale_1133_1_};
constexpr DefinitionEntry def_1133_{"LIQ2", 0, 1, scale_1133_};
constexpr Ratio ratio_1134_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1134_0_{"SMARTCREDIT2", "", "", ratio_1134_0_, 0, 18};
constexpr Ratio ratio_1134_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1134_1_{"atomic", "", "", ratio_1134_1_, 0, 0};
constexpr const ScaleEntry* scale_1134_[] = {&scale_1134_0_, &scale_1134_1_};
constexpr DefinitionEntry def_1134_{"SMARTCREDIT2", 0, 1, scale_1134_};
constexpr Ratio ratio_1135_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1135_0_{"PLOT2", "", "", ratio_1135_0_, 0, 18};
constexpr Ratio ratio_1135_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1135_1_{"atomic", "", "", ratio_1135_1_, 0, 0};
constexpr const ScaleEntry* scale_1135_[] = {&scale_1135_0_, &scale_1135_1_};
constexpr DefinitionEntry def_1135_{"PLOT2", 0, 1, scale_1135_};
constexpr Ratio ratio_1136_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1136_0_{"JGN2", "", "", ratio_1136_0_, 0, 18};
constexpr Ratio ratio_1136_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1136_1_{"atomic", "", "", ratio_1136_1_, 0, 0};
constexpr const ScaleEntry* scale_1136_[] = {&scale_1136_0_, &scale_1136_1_};
constexpr DefinitionEntry def_1136_{"JGN2", 0, 1, scale_1136_};
constexpr Ratio ratio_1137_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1137_0_{"AMN2", "", "", ratio_1137_0_, 0, 18};
constexpr Ratio ratio_1137_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1137_1_{"atomic", "", "", ratio_1137_1_, 0, 0};
constexpr const ScaleEntry* scale_1137_[] = {&scale_1137_0_, &scale_1137_1_};
constexpr DefinitionEntry def_1137_{"AMN2", 0, 1, scale_1137_};
constexpr Ratio ratio_1138_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1138_0_{"SDT2", "", "", ratio_1138_0_, 0, 18};
constexpr Ratio ratio_1138_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1138_1_{"atomic", "", "", ratio_1138_1_, 0, 0};
constexpr const ScaleEntry* scale_1138_[] = {&scale_1138_0_, &scale_1138_1_};
constexpr DefinitionEntry def_1138_{"SDT2", 0, 1, scale_1138_};
constexpr Ratio ratio_1139_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1139_0_{"NDR2", "", "", ratio_1139_0_, 0, 18};
constexpr Ratio ratio_1139_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1139_1_{"atomic", "", "", ratio_1139_1_, 0, 0};
constexpr const ScaleEntry* scale_1139_[] = {&scale_1139_0_, &scale_1139_1_};
constexpr DefinitionEntry def_1139_{"NDR2", 0, 1, scale_1139_};
constexpr Ratio ratio_1140_0_[] = {{10, 3}};
constexpr ScaleEntry scale_1140_0_{"WLEO2", "", "", ratio_1140_0_, 0, 3};
constexpr Ratio ratio_1140_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1140_1_{"atomic", "", "", ratio_1140_1_, 0, 0};
constexpr const ScaleEntry* scale_1140_[] = {&scale_1140_0_, &scale_1140_1_};
constexpr DefinitionEntry def_1140_{"WLEO2", 0, 1, scale_1140_};
constexpr Ratio ratio_1141_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1141_0_{"BTRS2", "", "", ratio_1141_0_, 0, 18};
constexpr Ratio ratio_1141_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1141_1_{"atomic", "", "", ratio_1141_1_, 0, 0};
constexpr const ScaleEntry* scale_1141_[] = {&scale_1141_0_, &scale_1141_1_};
constexpr DefinitionEntry def_1141_{"BTRS2", 0, 1, scale_1141_};
constexpr Ratio ratio_1142_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1142_0_{"EGR2", "", "", ratio_1142_0_, 0, 18};
constexpr Ratio ratio_1142_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1142_1_{"atomic", "", "", ratio_1142_1_, 0, 0};
constexpr const ScaleEntry* scale_1142_[] = {&scale_1142_0_, &scale_1142_1_};
constexpr DefinitionEntry def_1142_{"EGR2", 0, 1, scale_1142_};
constexpr Ratio ratio_1143_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1143_0_{"DAIQ2", "", "", ratio_1143_0_, 0, 18};
constexpr Ratio ratio_1143_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1143_1_{"atomic", "", "", ratio_1143_1_, 0, 0};
constexpr const ScaleEntry* scale_1143_[] = {&scale_1143_0_, &scale_1143_1_};
constexpr DefinitionEntry def_1143_{"DAIQ2", 0, 1, scale_1143_};
constexpr Ratio ratio_1144_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1144_0_{"AXI2", "", "", ratio_1144_0_, 0, 18};
constexpr Ratio ratio_1144_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1144_1_{"atomic", "", "", ratio_1144_1_, 0, 0};
constexpr const ScaleEntry* scale_1144_[] = {&scale_1144_0_, &scale_1144_1_};
constexpr DefinitionEntry def_1144_{"AXI2", 0, 1, scale_1144_};
constexpr Ratio ratio_1145_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1145_0_{"DYT2", "", "", ratio_1145_0_, 0, 18};
constexpr Ratio ratio_1145_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1145_1_{"atomic", "", "", ratio_1145_1_, 0, 0};
constexpr const ScaleEntry* scale_1145_[] = {&scale_1145_0_, &scale_1145_1_};
constexpr DefinitionEntry def_1145_{"DYT2", 0, 1, scale_1145_};
constexpr Ratio ratio_1146_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1146_0_{"TEN2", "", "", ratio_1146_0_, 0, 18};
constexpr Ratio ratio_1146_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1146_1_{"atomic", "", "", ratio_1146_1_, 0, 0};
constexpr const ScaleEntry* scale_1146_[] = {&scale_1146_0_, &scale_1146_1_};
constexpr DefinitionEntry def_1146_{"TEN2", 0, 1, scale_1146_};
constexpr Ratio ratio_1147_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1147_0_{"SNT2", "", "", ratio_1147_0_, 0, 18};
constexpr Ratio ratio_1147_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1147_1_{"atomic", "", "", ratio_1147_1_, 0, 0};
constexpr const ScaleEntry* scale_1147_[] = {&scale_1147_0_, &scale_1147_1_};
constexpr DefinitionEntry def_1147_{"SNT2", 0, 1, scale_1147_};
constexpr Ratio ratio_1148_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1148_0_{"ETGF2", "", "", ratio_1148_0_, 0, 18};
constexpr Ratio ratio_1148_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1148_1_{"atomic", "", "", ratio_1148_1_, 0, 0};
constexpr const ScaleEntry* scale_1148_[] = {&scale_1148_0_, &scale_1148_1_};
constexpr DefinitionEntry def_1148_{"ETGF2", 0, 1, scale_1148_};
constexpr Ratio ratio_1149_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1149_0_{"TIG2", "", "", ratio_1149_0_, 0, 18};
constexpr Ratio ratio_1149_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1149_1_{"atomic", "", "", ratio_1149_1_, 0, 0};
constexpr const ScaleEntry* scale_1149_[] = {&scale_1149_0_, &scale_1149_1_};
constexpr DefinitionEntry def_1149_{"TIG2", 0, 1, scale_1149_};
constexpr Ratio ratio_1150_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1150_0_{"HDAO2", "", "", ratio_1150_0_, 0, 18};
constexpr Ratio ratio_1150_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1150_1_{"atomic", "", "", ratio_1150_1_, 0, 0};
constexpr const ScaleEntry* scale_1150_[] = {&scale_1150_0_, &scale_1150_1_};
constexpr DefinitionEntry def_1150_{"HDAO2", 0, 1, scale_1150_};
constexpr Ratio ratio_1151_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1151_0_{"CORD2", "", "", ratio_1151_0_, 0, 18};
constexpr Ratio ratio_1151_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1151_1_{"atomic", "", "", ratio_1151_1_, 0, 0};
constexpr const ScaleEntry* scale_1151_[] = {&scale_1151_0_, &scale_1151_1_};
constexpr DefinitionEntry def_1151_{"CORD2", 0, 1, scale_1151_};
constexpr Ratio ratio_1152_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1152_0_{"OKB2", "", "OKB", ratio_1152_0_, 0, 18};
constexpr Ratio ratio_1152_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1152_1_{"atomic", "", "", ratio_1152_1_, 0, 0};
constexpr const ScaleEntry* scale_1152_[] = {&scale_1152_0_, &scale_1152_1_};
constexpr DefinitionEntry def_1152_{"OKB2", 0, 1, scale_1152_};
constexpr Ratio ratio_1153_0_[] = {{10, 9}};
constexpr ScaleEntry scale_1153_0_{"INTX2", "", "", ratio_1153_0_, 0, 9};
constexpr Ratio ratio_1153_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1153_1_{"atomic", "", "", ratio_1153_1_, 0, 0};
constexpr const ScaleEntry* scale_1153_[] = {&scale_1153_0_, &scale_1153_1_};
constexpr DefinitionEntry def_1153_{"INTX2", 0, 1, scale_1153_};
constexpr Ratio ratio_1154_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1154_0_{"VVT2", "", "", ratio_1154_0_, 0, 18};
constexpr Ratio ratio_1154_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1154_1_{"atomic", "", "", ratio_1154_1_, 0, 0};
constexpr const ScaleEntry* scale_1154_[] = {&scale_1154_0_, &scale_1154_1_};
constexpr DefinitionEntry def_1154_{"VVT2", 0, 1, scale_1154_};
constexpr Ratio ratio_1155_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1155_0_{"ZEST2", "", "", ratio_1155_0_, 0, 18};
constexpr Ratio ratio_1155_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1155_1_{"atomic", "", "", ratio_1155_1_, 0, 0};
constexpr const ScaleEntry* scale_1155_[] = {&scale_1155_0_, &scale_1155_1_};
constexpr DefinitionEntry def_1155_{"ZEST2", 0, 1, scale_1155_};
constexpr Ratio ratio_1156_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1156_0_{"ACR2", "", "", ratio_1156_0_, 0, 18};
constexpr Ratio ratio_1156_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1156_1_{"atomic", "", "", ratio_1156_1_, 0, 0};
constexpr const ScaleEntry* scale_1156_[] = {&scale_1156_0_, &scale_1156_1_};
constexpr DefinitionEntry def_1156_{"ACR2", 0, 1, scale_1156_};
constexpr Ratio ratio_1157_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1157_0_{"LIT3", "", "", ratio_1157_0_, 0, 18};
constexpr Ratio ratio_1157_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1157_1_{"atomic", "", "", ratio_1157_1_, 0, 0};
constexpr const ScaleEntry* scale_1157_[] = {&scale_1157_0_, &scale_1157_1_};
constexpr DefinitionEntry def_1157_{"LIT3", 0, 1, scale_1157_};
constexpr Ratio ratio_1158_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1158_0_{"BBR2", "", "", ratio_1158_0_, 0, 18};
constexpr Ratio ratio_1158_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1158_1_{"atomic", "", "", ratio_1158_1_, 0, 0};
constexpr const ScaleEntry* scale_1158_[] = {&scale_1158_0_, &scale_1158_1_};
constexpr DefinitionEntry def_1158_{"BBR2", 0, 1, scale_1158_};
constexpr Ratio ratio_1159_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1159_0_{"TENS2", "", "", ratio_1159_0_, 0, 18};
constexpr Ratio ratio_1159_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1159_1_{"atomic", "", "", ratio_1159_1_, 0, 0};
constexpr const ScaleEntry* scale_1159_[] = {&scale_1159_0_, &scale_1159_1_};
constexpr DefinitionEntry def_1159_{"TENS2", 0, 1, scale_1159_};
constexpr Ratio ratio_1160_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1160_0_{"TOB2", "", "", ratio_1160_0_, 0, 18};
constexpr Ratio ratio_1160_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1160_1_{"atomic", "", "", ratio_1160_1_, 0, 0};
constexpr const ScaleEntry* scale_1160_[] = {&scale_1160_0_, &scale_1160_1_};
constexpr DefinitionEntry def_1160_{"TOB2", 0, 1, scale_1160_};
constexpr Ratio ratio_1161_0_[] = {{10, 15}};
constexpr ScaleEntry scale_1161_0_{"BOXX2", "", "", ratio_1161_0_, 0, 15};
constexpr Ratio ratio_1161_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1161_1_{"atomic", "", "", ratio_1161_1_, 0, 0};
constexpr const ScaleEntry* scale_1161_[] = {&scale_1161_0_, &scale_1161_1_};
constexpr DefinitionEntry def_1161_{"BOXX2", 0, 1, scale_1161_};
constexpr Ratio ratio_1162_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1162_0_{"ZOMB2", "", "", ratio_1162_0_, 0, 18};
constexpr Ratio ratio_1162_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1162_1_{"atomic", "", "", ratio_1162_1_, 0, 0};
constexpr const ScaleEntry* scale_1162_[] = {&scale_1162_0_, &scale_1162_1_};
constexpr DefinitionEntry def_1162_{"ZOMB2", 0, 1, scale_1162_};
constexpr Ratio ratio_1163_0_[] = {{10, 4}};
constexpr ScaleEntry scale_1163_0_{"KERMAN2", "", "", ratio_1163_0_, 0, 4};
constexpr Ratio ratio_1163_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1163_1_{"atomic", "", "", ratio_1163_1_, 0, 0};
constexpr const ScaleEntry* scale_1163_[] = {&scale_1163_0_, &scale_1163_1_};
constexpr DefinitionEntry def_1163_{"KERMAN2", 0, 1, scale_1163_};
constexpr Ratio ratio_1164_0_[] = {{10, 9}};
constexpr ScaleEntry scale_1164_0_{"MOST2", "", "", ratio_1164_0_, 0, 9};
constexpr Ratio ratio_1164_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1164_1_{"atomic", "", "", ratio_1164_1_, 0, 0};
constexpr const ScaleEntry* scale_1164_[] = {&scale_1164_0_, &scale_1164_1_};
constexpr DefinitionEntry def_1164_{"MOST2", 0, 1, scale_1164_};
constexpr Ratio ratio_1165_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1165_0_{"RCKT2", "", "", ratio_1165_0_, 0, 18};
constexpr Ratio ratio_1165_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1165_1_{"atomic", "", "", ratio_1165_1_, 0, 0};
constexpr const ScaleEntry* scale_1165_[] = {&scale_1165_0_, &scale_1165_1_};
constexpr DefinitionEntry def_1165_{"RCKT2", 0, 1, scale_1165_};
constexpr Ratio ratio_1166_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1166_0_{"SNTVT2", "", "", ratio_1166_0_, 0, 18};
constexpr Ratio ratio_1166_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1166_1_{"atomic", "", "", ratio_1166_1_, 0, 0};
constexpr const ScaleEntry* scale_1166_[] = {&scale_1166_0_, &scale_1166_1_};
constexpr DefinitionEntry def_1166_{"SNTVT2", 0, 1, scale_1166_};
constexpr Ratio ratio_1167_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1167_0_{"KIT2", "", "", ratio_1167_0_, 0, 18};
constexpr Ratio ratio_1167_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1167_1_{"atomic", "", "", ratio_1167_1_, 0, 0};
constexpr const ScaleEntry* scale_1167_[] = {&scale_1167_0_, &scale_1167_1_};
constexpr DefinitionEntry def_1167_{"KIT2", 0, 1, scale_1167_};
constexpr Ratio ratio_1168_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1168_0_{"SETH3", "", "", ratio_1168_0_, 0, 18};
constexpr Ratio ratio_1168_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1168_1_{"atomic", "", "", ratio_1168_1_, 0, 0};
constexpr const ScaleEntry* scale_1168_[] = {&scale_1168_0_, &scale_1168_1_};
constexpr DefinitionEntry def_1168_{"SETH3", 0, 1, scale_1168_};
constexpr Ratio ratio_1169_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1169_0_{"ATL2", "", "", ratio_1169_0_, 0, 18};
constexpr Ratio ratio_1169_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1169_1_{"atomic", "", "", ratio_1169_1_, 0, 0};
constexpr const ScaleEntry* scale_1169_[] = {&scale_1169_0_, &scale_1169_1_};
constexpr DefinitionEntry def_1169_{"ATL2", 0, 1, scale_1169_};
constexpr Ratio ratio_1170_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1170_0_{"VANA2", "", "", ratio_1170_0_, 0, 18};
constexpr Ratio ratio_1170_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1170_1_{"atomic", "", "", ratio_1170_1_, 0, 0};
constexpr const ScaleEntry* scale_1170_[] = {&scale_1170_0_, &scale_1170_1_};
constexpr DefinitionEntry def_1170_{"VANA2", 0, 1, scale_1170_};
constexpr Ratio ratio_1171_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1171_0_{"CBC2", "", "", ratio_1171_0_, 0, 18};
constexpr Ratio ratio_1171_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1171_1_{"atomic", "", "", ratio_1171_1_, 0, 0};
constexpr const ScaleEntry* scale_1171_[] = {&scale_1171_0_, &scale_1171_1_};
constexpr DefinitionEntry def_1171_{"CBC2", 0, 1, scale_1171_};
constexpr Ratio ratio_1172_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1172_0_{"AXIAV3", "", "", ratio_1172_0_, 0, 18};
constexpr Ratio ratio_1172_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1172_1_{"atomic", "", "", ratio_1172_1_, 0, 0};
constexpr const ScaleEntry* scale_1172_[] = {&scale_1172_0_, &scale_1172_1_};
constexpr DefinitionEntry def_1172_{"AXIAV3", 0, 1, scale_1172_};
constexpr Ratio ratio_1173_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1173_0_{"ICK2", "", "", ratio_1173_0_, 0, 18};
constexpr Ratio ratio_1173_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1173_1_{"atomic", "", "", ratio_1173_1_, 0, 0};
constexpr const ScaleEntry* scale_1173_[] = {&scale_1173_0_, &scale_1173_1_};
constexpr DefinitionEntry def_1173_{"ICK2", 0, 1, scale_1173_};
constexpr Ratio ratio_1174_0_[] = {{10, 6}};
constexpr ScaleEntry scale_1174_0_{"HGET2", "", "", ratio_1174_0_, 0, 6};
constexpr Ratio ratio_1174_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1174_1_{"atomic", "", "", ratio_1174_1_, 0, 0};
constexpr const ScaleEntry* scale_1174_[] = {&scale_1174_0_, &scale_1174_1_};
constexpr DefinitionEntry def_1174_{"HGET2", 0, 1, scale_1174_};
constexpr Ratio ratio_1175_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1175_0_{"NYB2", "", "", ratio_1175_0_, 0, 18};
constexpr Ratio ratio_1175_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1175_1_{"atomic", "", "", ratio_1175_1_, 0, 0};
constexpr const ScaleEntry* scale_1175_[] = {&scale_1175_0_, &scale_1175_1_};
constexpr DefinitionEntry def_1175_{"NYB2", 0, 1, scale_1175_};
constexpr Ratio ratio_1176_0_[] = {{10, 9}};
constexpr ScaleEntry scale_1176_0_{"DIGG2", "", "", ratio_1176_0_, 0, 9};
constexpr Ratio ratio_1176_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1176_1_{"atomic", "", "", ratio_1176_1_, 0, 0};
constexpr const ScaleEntry* scale_1176_[] = {&scale_1176_0_, &scale_1176_1_};
constexpr DefinitionEntry def_1176_{"DIGG2", 0, 1, scale_1176_};
constexpr Ratio ratio_1177_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1177_0_{"SERGS2", "", "", ratio_1177_0_, 0, 18};
constexpr Ratio ratio_1177_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1177_1_{"atomic", "", "", ratio_1177_1_, 0, 0};
constexpr const ScaleEntry* scale_1177_[] = {&scale_1177_0_, &scale_1177_1_};
constexpr DefinitionEntry def_1177_{"SERGS2", 0, 1, scale_1177_};
constexpr Ratio ratio_1178_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1178_0_{"EDI2", "", "", ratio_1178_0_, 0, 18};
constexpr Ratio ratio_1178_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1178_1_{"atomic", "", "", ratio_1178_1_, 0, 0};
constexpr const ScaleEntry* scale_1178_[] = {&scale_1178_0_, &scale_1178_1_};
constexpr DefinitionEntry def_1178_{"EDI2", 0, 1, scale_1178_};
constexpr Ratio ratio_1179_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1179_0_{"XNS2", "", "", ratio_1179_0_, 0, 18};
constexpr Ratio ratio_1179_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1179_1_{"atomic", "", "", ratio_1179_1_, 0, 0};
constexpr const ScaleEntry* scale_1179_[] = {&scale_1179_0_, &scale_1179_1_};
constexpr DefinitionEntry def_1179_{"XNS2", 0, 1, scale_1179_};
constexpr Ratio ratio_1180_0_[] = {{10, 8}};
constexpr ScaleEntry scale_1180_0_{"SOUL2", "", "", ratio_1180_0_, 0, 8};
constexpr Ratio ratio_1180_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1180_1_{"atomic", "", "", ratio_1180_1_, 0, 0};
constexpr const ScaleEntry* scale_1180_[] = {&scale_1180_0_, &scale_1180_1_};
constexpr DefinitionEntry def_1180_{"SOUL2", 0, 1, scale_1180_};
constexpr Ratio ratio_1181_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1181_0_{"TFB2", "", "", ratio_1181_0_, 0, 18};
constexpr Ratio ratio_1181_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1181_1_{"atomic", "", "", ratio_1181_1_, 0, 0};
constexpr const ScaleEntry* scale_1181_[] = {&scale_1181_0_, &scale_1181_1_};
constexpr DefinitionEntry def_1181_{"TFB2", 0, 1, scale_1181_};
constexpr Ratio ratio_1182_0_[] = {{10, 8}};
constexpr ScaleEntry scale_1182_0_{"WAXE2", "", "", ratio_1182_0_, 0, 8};
constexpr Ratio ratio_1182_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1182_1_{"atomic", "", "", ratio_1182_1_, 0, 0};
constexpr const ScaleEntry* scale_1182_[] = {&scale_1182_0_, &scale_1182_1_};
constexpr DefinitionEntry def_1182_{"WAXE2", 0, 1, scale_1182_};
constexpr Ratio ratio_1183_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1183_0_{"TCORE2", "", "", ratio_1183_0_, 0, 18};
constexpr Ratio ratio_1183_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1183_1_{"atomic", "", "", ratio_1183_1_, 0, 0};
constexpr const ScaleEntry* scale_1183_[] = {&scale_1183_0_, &scale_1183_1_};
constexpr DefinitionEntry def_1183_{"TCORE2", 0, 1, scale_1183_};
constexpr Ratio ratio_1184_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1184_0_{"BGTT2", "", "", ratio_1184_0_, 0, 18};
constexpr Ratio ratio_1184_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1184_1_{"atomic", "", "", ratio_1184_1_, 0, 0};
constexpr const ScaleEntry* scale_1184_[] = {&scale_1184_0_, &scale_1184_1_};
constexpr DefinitionEntry def_1184_{"BGTT2", 0, 1, scale_1184_};
constexpr Ratio ratio_1185_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1185_0_{"WIZ2", "", "", ratio_1185_0_, 0, 18};
constexpr Ratio ratio_1185_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1185_1_{"atomic", "", "", ratio_1185_1_, 0, 0};
constexpr const ScaleEntry* scale_1185_[] = {&scale_1185_0_, &scale_1185_1_};
constexpr DefinitionEntry def_1185_{"WIZ2", 0, 1, scale_1185_};
constexpr Ratio ratio_1186_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1186_0_{"YFMB2", "", "", ratio_1186_0_, 0, 18};
constexpr Ratio ratio_1186_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1186_1_{"atomic", "", "", ratio_1186_1_, 0, 0};
constexpr const ScaleEntry* scale_1186_[] = {&scale_1186_0_, &scale_1186_1_};
constexpr DefinitionEntry def_1186_{"YFMB2", 0, 1, scale_1186_};
constexpr Ratio ratio_1187_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1187_0_{"SODA2", "", "", ratio_1187_0_, 0, 18};
constexpr Ratio ratio_1187_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1187_1_{"atomic", "", "", ratio_1187_1_, 0, 0};
constexpr const ScaleEntry* scale_1187_[] = {&scale_1187_0_, &scale_1187_1_};
constexpr DefinitionEntry def_1187_{"SODA2", 0, 1, scale_1187_};
constexpr Ratio ratio_1188_0_[] = {{10, 4}};
constexpr ScaleEntry scale_1188_0_{"MRPH2", "", "", ratio_1188_0_, 0, 4};
constexpr Ratio ratio_1188_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1188_1_{"atomic", "", "", ratio_1188_1_, 0, 0};
constexpr const ScaleEntry* scale_1188_[] = {&scale_1188_0_, &scale_1188_1_};
constexpr DefinitionEntry def_1188_{"MRPH2", 0, 1, scale_1188_};
constexpr Ratio ratio_1189_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1189_0_{"YFARMER2", "", "", ratio_1189_0_, 0, 18};
constexpr Ratio ratio_1189_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1189_1_{"atomic", "", "", ratio_1189_1_, 0, 0};
constexpr const ScaleEntry* scale_1189_[] = {&scale_1189_0_, &scale_1189_1_};
constexpr DefinitionEntry def_1189_{"YFARMER2", 0, 1, scale_1189_};
constexpr Ratio ratio_1190_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1190_0_{"BUIDL2", "", "", ratio_1190_0_, 0, 18};
constexpr Ratio ratio_1190_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1190_1_{"atomic", "", "", ratio_1190_1_, 0, 0};
constexpr const ScaleEntry* scale_1190_[] = {&scale_1190_0_, &scale_1190_1_};
constexpr DefinitionEntry def_1190_{"BUIDL2", 0, 1, scale_1190_};
constexpr Ratio ratio_1191_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1191_0_{"LOOT2", "", "", ratio_1191_0_, 0, 18};
constexpr Ratio ratio_1191_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1191_1_{"atomic", "", "", ratio_1191_1_, 0, 0};
constexpr const ScaleEntry* scale_1191_[] = {&scale_1191_0_, &scale_1191_1_};
constexpr DefinitionEntry def_1191_{"LOOT2", 0, 1, scale_1191_};
constexpr Ratio ratio_1192_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1192_0_{"BDT3", "", "", ratio_1192_0_, 0, 18};
constexpr Ratio ratio_1192_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1192_1_{"atomic", "", "", ratio_1192_1_, 0, 0};
constexpr const ScaleEntry* scale_1192_[] = {&scale_1192_0_, &scale_1192_1_};
constexpr DefinitionEntry def_1192_{"BDT3", 0, 1, scale_1192_};
constexpr Ratio ratio_1193_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1193_0_{"SAN2", "", "", ratio_1193_0_, 0, 18};
constexpr Ratio ratio_1193_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1193_1_{"atomic", "", "", ratio_1193_1_, 0, 0};
constexpr const ScaleEntry* scale_1193_[] = {&scale_1193_0_, &scale_1193_1_};
constexpr DefinitionEntry def_1193_{"SAN2", 0, 1, scale_1193_};
constexpr Ratio ratio_1194_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1194_0_{"COMB2", "", "", ratio_1194_0_, 0, 18};
constexpr Ratio ratio_1194_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1194_1_{"atomic", "", "", ratio_1194_1_, 0, 0};
constexpr const ScaleEntry* scale_1194_[] = {&scale_1194_0_, &scale_1194_1_};
constexpr DefinitionEntry def_1194_{"COMB2", 0, 1, scale_1194_};
constexpr Ratio ratio_1195_0_[] = {{10, 15}};
constexpr ScaleEntry scale_1195_0_{"NII2", "", "", ratio_1195_0_, 0, 15};
constexpr Ratio ratio_1195_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1195_1_{"atomic", "", "", ratio_1195_1_, 0, 0};
constexpr const ScaleEntry* scale_1195_[] = {&scale_1195_0_, &scale_1195_1_};
constexpr DefinitionEntry def_1195_{"NII2", 0, 1, scale_1195_};
constexpr Ratio ratio_1196_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1196_0_{"WRC2", "", "", ratio_1196_0_, 0, 18};
constexpr Ratio ratio_1196_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1196_1_{"atomic", "", "", ratio_1196_1_, 0, 0};
constexpr const ScaleEntry* scale_1196_[] = {&scale_1196_0_, &scale_1196_1_};
constexpr DefinitionEntry def_1196_{"WRC2", 0, 1, scale_1196_};
constexpr Ratio ratio_1197_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1197_0_{"ALPA2", "", "", ratio_1197_0_, 0, 18};
constexpr Ratio ratio_1197_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1197_1_{"atomic", "", "", ratio_1197_1_, 0, 0};
constexpr const ScaleEntry* scale_1197_[] = {&scale_1197_0_, &scale_1197_1_};
constexpr DefinitionEntry def_1197_{"ALPA2", 0, 1, scale_1197_};
constexpr Ratio ratio_1198_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1198_0_{"MATIC2", "", "MATIC", ratio_1198_0_, 0, 18};
constexpr Ratio ratio_1198_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1198_1_{"atomic", "", "", ratio_1198_1_, 0, 0};
constexpr const ScaleEntry* scale_1198_[] = {&scale_1198_0_, &scale_1198_1_};
constexpr DefinitionEntry def_1198_{"MATIC2", 0, 1, scale_1198_};
constexpr Ratio ratio_1199_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1199_0_{"OPT3", "", "", ratio_1199_0_, 0, 18};
constexpr Ratio ratio_1199_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1199_1_{"atomic", "", "", ratio_1199_1_, 0, 0};
constexpr const ScaleEntry* scale_1199_[] = {&scale_1199_0_, &scale_1199_1_};
constexpr DefinitionEntry def_1199_{"OPT3", 0, 1, scale_1199_};
constexpr Ratio ratio_1200_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1200_0_{"VXV2", "", "", ratio_1200_0_, 0, 18};
constexpr Ratio ratio_1200_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1200_1_{"atomic", "", "", ratio_1200_1_, 0, 0};
constexpr const ScaleEntry* scale_1200_[] = {&scale_1200_0_, &scale_1200_1_};
constexpr DefinitionEntry def_1200_{"VXV2", 0, 1, scale_1200_};
constexpr Ratio ratio_1201_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1201_0_{"COMB3", "", "", ratio_1201_0_, 0, 18};
constexpr Ratio ratio_1201_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1201_1_{"atomic", "", "", ratio_1201_1_, 0, 0};
constexpr const ScaleEntry* scale_1201_[] = {&scale_1201_0_, &scale_1201_1_};
constexpr DefinitionEntry def_1201_{"COMB3", 0, 1, scale_1201_};
constexpr Ratio ratio_1202_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1202_0_{"CAG2", "", "", ratio_1202_0_, 0, 18};
constexpr Ratio ratio_1202_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1202_1_{"atomic", "", "", ratio_1202_1_, 0, 0};
constexpr const ScaleEntry* scale_1202_[] = {&scale_1202_0_, &scale_1202_1_};
constexpr DefinitionEntry def_1202_{"CAG2", 0, 1, scale_1202_};
constexpr Ratio ratio_1203_0_[] = {{10, 4}};
constexpr ScaleEntry scale_1203_0_{"FWB2", "", "", ratio_1203_0_, 0, 4};
constexpr Ratio ratio_1203_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1203_1_{"atomic", "", "", ratio_1203_1_, 0, 0};
constexpr const ScaleEntry* scale_1203_[] = {&scale_1203_0_, &scale_1203_1_};
constexpr DefinitionEntry def_1203_{"FWB2", 0, 1, scale_1203_};
constexpr Ratio ratio_1204_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1204_0_{"GLM2", "", "", ratio_1204_0_, 0, 18};
constexpr Ratio ratio_1204_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1204_1_{"atomic", "", "", ratio_1204_1_, 0, 0};
constexpr const ScaleEntry* scale_1204_[] = {&scale_1204_0_, &scale_1204_1_};
constexpr DefinitionEntry def_1204_{"GLM2", 0, 1, scale_1204_};
constexpr Ratio ratio_1205_0_[] = {{10, 9}};
constexpr ScaleEntry scale_1205_0_{"XRT2", "", "", ratio_1205_0_, 0, 9};
constexpr Ratio ratio_1205_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1205_1_{"atomic", "", "", ratio_1205_1_, 0, 0};
constexpr const ScaleEntry* scale_1205_[] = {&scale_1205_0_, &scale_1205_1_};
constexpr DefinitionEntry def_1205_{"XRT2", 0, 1, scale_1205_};
constexpr Ratio ratio_1206_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1206_0_{"NIF2", "", "", ratio_1206_0_, 0, 18};
constexpr Ratio ratio_1206_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1206_1_{"atomic", "", "", ratio_1206_1_, 0, 0};
constexpr const ScaleEntry* scale_1206_[] = {&scale_1206_0_, &scale_1206_1_};
constexpr DefinitionEntry def_1206_{"NIF2", 0, 1, scale_1206_};
constexpr Ratio ratio_1207_0_[] = {{10, 9}};
constexpr ScaleEntry scale_1207_0_{"AQUA2", "", "", ratio_1207_0_, 0, 9};
constexpr Ratio ratio_1207_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1207_1_{"atomic", "", "", ratio_1207_1_, 0, 0};
constexpr const ScaleEntry* scale_1207_[] = {&scale_1207_0_, &scale_1207_1_};
constexpr DefinitionEntry def_1207_{"AQUA2", 0, 1, scale_1207_};
constexpr Ratio ratio_1208_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1208_0_{"SMDX2", "", "", ratio_1208_0_, 0, 18};
constexpr Ratio ratio_1208_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1208_1_{"atomic", "", "", ratio_1208_1_, 0, 0};
constexpr const ScaleEntry* scale_1208_[] = {&scale_1208_0_, &scale_1208_1_};
constexpr DefinitionEntry def_1208_{"SMDX2", 0, 1, scale_1208_};
constexpr Ratio ratio_1209_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1209_0_{"ROYA2", "", "", ratio_1209_0_, 0, 18};
constexpr Ratio ratio_1209_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1209_1_{"atomic", "", "", ratio_1209_1_, 0, 0};
constexpr const ScaleEntry* scale_1209_[] = {&scale_1209_0_, &scale_1209_1_};
constexpr DefinitionEntry def_1209_{"ROYA2", 0, 1, scale_1209_};
constexpr Ratio ratio_1210_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1210_0_{"CP3R2", "", "", ratio_1210_0_, 0, 18};
constexpr Ratio ratio_1210_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1210_1_{"atomic", "", "", ratio_1210_1_, 0, 0};
constexpr const ScaleEntry* scale_1210_[] = {&scale_1210_0_, &scale_1210_1_};
constexpr DefinitionEntry def_1210_{"CP3R2", 0, 1, scale_1210_};
constexpr Ratio ratio_1211_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1211_0_{"NEBO2", "", "", ratio_1211_0_, 0, 18};
constexpr Ratio ratio_1211_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1211_1_{"atomic", "", "", ratio_1211_1_, 0, 0};
constexpr const ScaleEntry* scale_1211_[] = {&scale_1211_0_, &scale_1211_1_};
constexpr DefinitionEntry def_1211_{"NEBO2", 0, 1, scale_1211_};
constexpr Ratio ratio_1212_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1212_0_{"RTC2", "", "", ratio_1212_0_, 0, 18};
constexpr Ratio ratio_1212_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1212_1_{"atomic", "", "", ratio_1212_1_, 0, 0};
constexpr const ScaleEntry* scale_1212_[] = {&scale_1212_0_, &scale_1212_1_};
constexpr DefinitionEntry def_1212_{"RTC2", 0, 1, scale_1212_};
constexpr Ratio ratio_1213_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1213_0_{"WHALE2", "", "", ratio_1213_0_, 0, 18};
constexpr Ratio ratio_1213_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1213_1_{"atomic", "", "", ratio_1213_1_, 0, 0};
constexpr const ScaleEntry* scale_1213_[] = {&scale_1213_0_, &scale_1213_1_};
constexpr DefinitionEntry def_1213_{"WHALE2", 0, 1, scale_1213_};
constexpr Ratio ratio_1214_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1214_0_{"DEA2", "", "", ratio_1214_0_, 0, 18};
constexpr Ratio ratio_1214_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1214_1_{"atomic", "", "", ratio_1214_1_, 0, 0};
constexpr const ScaleEntry* scale_1214_[] = {&scale_1214_0_, &scale_1214_1_};
constexpr DefinitionEntry def_1214_{"DEA2", 0, 1, scale_1214_};
constexpr Ratio ratio_1215_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1215_0_{"DOGDEFI2", "", "", ratio_1215_0_, 0, 18};
constexpr Ratio ratio_1215_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1215_1_{"atomic", "", "", ratio_1215_1_, 0, 0};
constexpr const ScaleEntry* scale_1215_[] = {&scale_1215_0_, &scale_1215_1_};
constexpr DefinitionEntry def_1215_{"DOGDEFI2", 0, 1, scale_1215_};
constexpr Ratio ratio_1216_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1216_0_{"MILK2", "", "", ratio_1216_0_, 0, 18};
constexpr Ratio ratio_1216_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1216_1_{"atomic", "", "", ratio_1216_1_, 0, 0};
constexpr const ScaleEntry* scale_1216_[] = {&scale_1216_0_, &scale_1216_1_};
constexpr DefinitionEntry def_1216_{"MILK2", 0, 1, scale_1216_};
constexpr Ratio ratio_1217_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1217_0_{"LEND2", "", "", ratio_1217_0_, 0, 18};
constexpr Ratio ratio_1217_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1217_1_{"atomic", "", "", ratio_1217_1_, 0, 0};
constexpr const ScaleEntry* scale_1217_[] = {&scale_1217_0_, &scale_1217_1_};
constexpr DefinitionEntry def_1217_{"LEND2", 0, 1, scale_1217_};
constexpr Ratio ratio_1218_0_[] = {{10, 8}};
constexpr ScaleEntry scale_1218_0_{"SPAZ2", "", "", ratio_1218_0_, 0, 8};
constexpr Ratio ratio_1218_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1218_1_{"atomic", "", "", ratio_1218_1_, 0, 0};
constexpr const ScaleEntry* scale_1218_[] = {&scale_1218_0_, &scale_1218_1_};
constexpr DefinitionEntry def_1218_{"SPAZ2", 0, 1, scale_1218_};
constexpr Ratio ratio_1219_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1219_0_{"HIPPO2", "", "", ratio_1219_0_, 0, 18};
constexpr Ratio ratio_1219_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1219_1_{"atomic", "", "", ratio_1219_1_, 0, 0};
constexpr const ScaleEntry* scale_1219_[] = {&scale_1219_0_, &scale_1219_1_};
constexpr DefinitionEntry def_1219_{"HIPPO2", 0, 1, scale_1219_};
constexpr Ratio ratio_1220_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1220_0_{"MDT2", "", "", ratio_1220_0_, 0, 18};
constexpr Ratio ratio_1220_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1220_1_{"atomic", "", "", ratio_1220_1_, 0, 0};
constexpr const ScaleEntry* scale_1220_[] = {&scale_1220_0_, &scale_1220_1_};
constexpr DefinitionEntry def_1220_{"MDT2", 0, 1, scale_1220_};
constexpr Ratio ratio_1221_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1221_0_{"CUDOS2", "", "", ratio_1221_0_, 0, 18};
constexpr Ratio ratio_1221_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1221_1_{"atomic", "", "", ratio_1221_1_, 0, 0};
constexpr const ScaleEntry* scale_1221_[] = {&scale_1221_0_, &scale_1221_1_};
constexpr DefinitionEntry def_1221_{"CUDOS2", 0, 1, scale_1221_};
constexpr Ratio ratio_1222_0_[] = {{10, 4}};
constexpr ScaleEntry scale_1222_0_{"RARE2", "", "", ratio_1222_0_, 0, 4};
constexpr Ratio ratio_1222_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1222_1_{"atomic", "", "", ratio_1222_1_, 0, 0};
constexpr const ScaleEntry* scale_1222_[] = {&scale_1222_0_, &scale_1222_1_};
constexpr DefinitionEntry def_1222_{"RARE2", 0, 1, scale_1222_};
constexpr Ratio ratio_1223_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1223_0_{"OGN2", "", "", ratio_1223_0_, 0, 18};
constexpr Ratio ratio_1223_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1223_1_{"atomic", "", "", ratio_1223_1_, 0, 0};
constexpr const ScaleEntry* scale_1223_[] = {&scale_1223_0_, &scale_1223_1_};
constexpr DefinitionEntry def_1223_{"OGN2", 0, 1, scale_1223_};
constexpr Ratio ratio_1224_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1224_0_{"ATIS2", "", "", ratio_1224_0_, 0, 18};
constexpr Ratio ratio_1224_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1224_1_{"atomic", "", "", ratio_1224_1_, 0, 0};
constexpr const ScaleEntry* scale_1224_[] = {&scale_1224_0_, &scale_1224_1_};
constexpr DefinitionEntry def_1224_{"ATIS2", 0, 1, scale_1224_};
constexpr Ratio ratio_1225_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1225_0_{"UNII2", "", "", ratio_1225_0_, 0, 18};
constexpr Ratio ratio_1225_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1225_1_{"atomic", "", "", ratio_1225_1_, 0, 0};
constexpr const ScaleEntry* scale_1225_[] = {&scale_1225_0_, &scale_1225_1_};
constexpr DefinitionEntry def_1225_{"UNII2", 0, 1, scale_1225_};
constexpr Ratio ratio_1226_0_[] = {{10, 8}};
constexpr ScaleEntry scale_1226_0_{"BD2", "", "", ratio_1226_0_, 0, 8};
constexpr Ratio ratio_1226_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1226_1_{"atomic", "", "", ratio_1226_1_, 0, 0};
constexpr const ScaleEntry* scale_1226_[] = {&scale_1226_0_, &scale_1226_1_};
constexpr DefinitionEntry def_1226_{"BD2", 0, 1, scale_1226_};
constexpr Ratio ratio_1227_0_[] = {{10, 9}};
constexpr ScaleEntry scale_1227_0_{"QCORE2", "", "", ratio_1227_0_, 0, 9};
constexpr Ratio ratio_1227_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1227_1_{"atomic", "", "", ratio_1227_1_, 0, 0};
constexpr const ScaleEntry* scale_1227_[] = {&scale_1227_0_, &scale_1227_1_};
constexpr DefinitionEntry def_1227_{"QCORE2", 0, 1, scale_1227_};
constexpr Ratio ratio_1228_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1228_0_{"ANKR2", "", "", ratio_1228_0_, 0, 18};
constexpr Ratio ratio_1228_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1228_1_{"atomic", "", "", ratio_1228_1_, 0, 0};
constexpr const ScaleEntry* scale_1228_[] = {&scale_1228_0_, &scale_1228_1_};
constexpr DefinitionEntry def_1228_{"ANKR2", 0, 1, scale_1228_};
constexpr Ratio ratio_1229_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1229_0_{"DNA2", "", "", ratio_1229_0_, 0, 18};
constexpr Ratio ratio_1229_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1229_1_{"atomic", "", "", ratio_1229_1_, 0, 0};
constexpr const ScaleEntry* scale_1229_[] = {&scale_1229_0_, &scale_1229_1_};
constexpr DefinitionEntry def_1229_{"DNA2", 0, 1, scale_1229_};
constexpr Ratio ratio_1230_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1230_0_{"GFARM3", "", "", ratio_1230_0_, 0, 18};
constexpr Ratio ratio_1230_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1230_1_{"atomic", "", "", ratio_1230_1_, 0, 0};
constexpr const ScaleEntry* scale_1230_[] = {&scale_1230_0_, &scale_1230_1_};
constexpr DefinitionEntry def_1230_{"GFARM3", 0, 1, scale_1230_};
constexpr Ratio ratio_1231_0_[] = {{10, 4}};
constexpr ScaleEntry scale_1231_0_{"FAMILY2", "", "", ratio_1231_0_, 0, 4};
constexpr Ratio ratio_1231_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1231_1_{"atomic", "", "", ratio_1231_1_, 0, 0};
constexpr const ScaleEntry* scale_1231_[] = {&scale_1231_0_, &scale_1231_1_};
constexpr DefinitionEntry def_1231_{"FAMILY2", 0, 1, scale_1231_};
constexpr Ratio ratio_1232_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1232_0_{"PIS2", "", "", ratio_1232_0_, 0, 18};
constexpr Ratio ratio_1232_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1232_1_{"atomic", "", "", ratio_1232_1_, 0, 0};
constexpr const ScaleEntry* scale_1232_[] = {&scale_1232_0_, &scale_1232_1_};
constexpr DefinitionEntry def_1232_{"PIS2", 0, 1, scale_1232_};
constexpr Ratio ratio_1233_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1233_0_{"ZHEGIC2", "", "", ratio_1233_0_, 0, 18};
constexpr Ratio ratio_1233_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1233_1_{"atomic", "", "", ratio_1233_1_, 0, 0};
constexpr const ScaleEntry* scale_1233_[] = {&scale_1233_0_, &scale_1233_1_};
constexpr DefinitionEntry def_1233_{"ZHEGIC2", 0, 1, scale_1233_};
constexpr Ratio ratio_1234_0_[] = {{10, 8}};
constexpr ScaleEntry scale_1234_0_{"EXM2", "", "", ratio_1234_0_, 0, 8};
constexpr Ratio ratio_1234_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1234_1_{"atomic", "", "", ratio_1234_1_, 0, 0};
constexpr const ScaleEntry* scale_1234_[] = {&scale_1234_0_, &scale_1234_1_};
constexpr DefinitionEntry def_1234_{"EXM2", 0, 1, scale_1234_};
constexpr Ratio ratio_1235_0_[] = {{10, 4}};
constexpr ScaleEntry scale_1235_0_{"REM2", "", "", ratio_1235_0_, 0, 4};
constexpr Ratio ratio_1235_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1235_1_{"atomic", "", "", ratio_1235_1_, 0, 0};
constexpr const ScaleEntry* scale_1235_[] = {&scale_1235_0_, &scale_1235_1_};
constexpr DefinitionEntry def_1235_{"REM2", 0, 1, scale_1235_};
constexpr Ratio ratio_1236_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1236_0_{"MNTP2", "", "", ratio_1236_0_, 0, 18};
constexpr Ratio ratio_1236_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1236_1_{"atomic", "", "", ratio_1236_1_, 0, 0};
constexpr const ScaleEntry* scale_1236_[] = {&scale_1236_0_, &scale_1236_1_};
constexpr DefinitionEntry def_1236_{"MNTP2", 0, 1, scale_1236_};
constexpr Ratio ratio_1237_0_[] = {{10, 6}};
constexpr ScaleEntry scale_1237_0_{"INFT2", "", "", ratio_1237_0_, 0, 6};
constexpr Ratio ratio_1237_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1237_1_{"atomic", "", "", ratio_1237_1_, 0, 0};
constexpr const ScaleEntry* scale_1237_[] = {&scale_1237_0_, &scale_1237_1_};
constexpr DefinitionEntry def_1237_{"INFT2", 0, 1, scale_1237_};
constexpr Ratio ratio_1238_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1238_0_{"ZXC2", "", "", ratio_1238_0_, 0, 18};
constexpr Ratio ratio_1238_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1238_1_{"atomic", "", "", ratio_1238_1_, 0, 0};
constexpr const ScaleEntry* scale_1238_[] = {&scale_1238_0_, &scale_1238_1_};
constexpr DefinitionEntry def_1238_{"ZXC2", 0, 1, scale_1238_};
constexpr Ratio ratio_1239_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1239_0_{"POLS2", "", "", ratio_1239_0_, 0, 18};
constexpr Ratio ratio_1239_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1239_1_{"atomic", "", "", ratio_1239_1_, 0, 0};
constexpr const ScaleEntry* scale_1239_[] = {&scale_1239_0_, &scale_1239_1_};
constexpr DefinitionEntry def_1239_{"POLS2", 0, 1, scale_1239_};
constexpr Ratio ratio_1240_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1240_0_{"ZUT2", "", "", ratio_1240_0_, 0, 18};
constexpr Ratio ratio_1240_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1240_1_{"atomic", "", "", ratio_1240_1_, 0, 0};
constexpr const ScaleEntry* scale_1240_[] = {&scale_1240_0_, &scale_1240_1_};
constexpr DefinitionEntry def_1240_{"ZUT2", 0, 1, scale_1240_};
constexpr Ratio ratio_1241_0_[] = {{10, 8}};
constexpr ScaleEntry scale_1241_0_{"UBT2", "", "", ratio_1241_0_, 0, 8};
constexpr Ratio ratio_1241_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1241_1_{"atomic", "", "", ratio_1241_1_, 0, 0};
constexpr const ScaleEntry* scale_1241_[] = {&scale_1241_0_, &scale_1241_1_};
constexpr DefinitionEntry def_1241_{"UBT2", 0, 1, scale_1241_};
constexpr Ratio ratio_1242_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1242_0_{"NUTS2", "", "", ratio_1242_0_, 0, 18};
constexpr Ratio ratio_1242_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1242_1_{"atomic", "", "", ratio_1242_1_, 0, 0};
constexpr const ScaleEntry* scale_1242_[] = {&scale_1242_0_, &scale_1242_1_};
constexpr DefinitionEntry def_1242_{"NUTS2", 0, 1, scale_1242_};
constexpr Ratio ratio_1243_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1243_0_{"CHONK2", "", "", ratio_1243_0_, 0, 18};
constexpr Ratio ratio_1243_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1243_1_{"atomic", "", "", ratio_1243_1_, 0, 0};
constexpr const ScaleEntry* scale_1243_[] = {&scale_1243_0_, &scale_1243_1_};
constexpr DefinitionEntry def_1243_{"CHONK2", 0, 1, scale_1243_};
constexpr Ratio ratio_1244_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1244_0_{"PMA2", "", "", ratio_1244_0_, 0, 18};
constexpr Ratio ratio_1244_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1244_1_{"atomic", "", "", ratio_1244_1_, 0, 0};
constexpr const ScaleEntry* scale_1244_[] = {&scale_1244_0_, &scale_1244_1_};
constexpr DefinitionEntry def_1244_{"PMA2", 0, 1, scale_1244_};
constexpr Ratio ratio_1245_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1245_0_{"DIA2", "", "", ratio_1245_0_, 0, 18};
constexpr Ratio ratio_1245_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1245_1_{"atomic", "", "", ratio_1245_1_, 0, 0};
constexpr const ScaleEntry* scale_1245_[] = {&scale_1245_0_, &scale_1245_1_};
constexpr DefinitionEntry def_1245_{"DIA2", 0, 1, scale_1245_};
constexpr Ratio ratio_1246_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1246_0_{"BURN2", "", "", ratio_1246_0_, 0, 18};
constexpr Ratio ratio_1246_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1246_1_{"atomic", "", "", ratio_1246_1_, 0, 0};
constexpr const ScaleEntry* scale_1246_[] = {&scale_1246_0_, &scale_1246_1_};
constexpr DefinitionEntry def_1246_{"BURN2", 0, 1, scale_1246_};
constexpr Ratio ratio_1247_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1247_0_{"FRAX2", "", "FRAX", ratio_1247_0_, 0, 18};
constexpr Ratio ratio_1247_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1247_1_{"atomic", "", "", ratio_1247_1_, 0, 0};
constexpr const ScaleEntry* scale_1247_[] = {&scale_1247_0_, &scale_1247_1_};
constexpr DefinitionEntry def_1247_{"FRAX2", 0, 1, scale_1247_};
constexpr Ratio ratio_1248_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1248_0_{"AOG2", "", "", ratio_1248_0_, 0, 18};
constexpr Ratio ratio_1248_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1248_1_{"atomic", "", "", ratio_1248_1_, 0, 0};
constexpr const ScaleEntry* scale_1248_[] = {&scale_1248_0_, &scale_1248_1_};
constexpr DefinitionEntry def_1248_{"AOG2", 0, 1, scale_1248_};
constexpr Ratio ratio_1249_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1249_0_{"H3X2", "", "", ratio_1249_0_, 0, 18};
constexpr Ratio ratio_1249_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1249_1_{"atomic", "", "", ratio_1249_1_, 0, 0};
constexpr const ScaleEntry* scale_1249_[] = {&scale_1249_0_, &scale_1249_1_};
constexpr DefinitionEntry def_1249_{"H3X2", 0, 1, scale_1249_};
constexpr Ratio ratio_1250_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1250_0_{"KEEP2", "", "", ratio_1250_0_, 0, 18};
constexpr Ratio ratio_1250_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1250_1_{"atomic", "", "", ratio_1250_1_, 0, 0};
constexpr const ScaleEntry* scale_1250_[] = {&scale_1250_0_, &scale_1250_1_};
constexpr DefinitionEntry def_1250_{"KEEP2", 0, 1, scale_1250_};
constexpr Ratio ratio_1251_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1251_0_{"VAULTZ2", "", "", ratio_1251_0_, 0, 18};
constexpr Ratio ratio_1251_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1251_1_{"atomic", "", "", ratio_1251_1_, 0, 0};
constexpr const ScaleEntry* scale_1251_[] = {&scale_1251_0_, &scale_1251_1_};
constexpr DefinitionEntry def_1251_{"VAULTZ2", 0, 1, scale_1251_};
constexpr Ratio ratio_1252_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1252_0_{"PROS2", "", "", ratio_1252_0_, 0, 18};
constexpr Ratio ratio_1252_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1252_1_{"atomic", "", "", ratio_1252_1_, 0, 0};
constexpr const ScaleEntry* scale_1252_[] = {&scale_1252_0_, &scale_1252_1_};
constexpr DefinitionEntry def_1252_{"PROS2", 0, 1, scale_1252_};
constexpr Ratio ratio_1253_0_[] = {{10, 4}};
constexpr ScaleEntry scale_1253_0_{"DRAY2", "", "", ratio_1253_0_, 0, 4};
constexpr Ratio ratio_1253_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1253_1_{"atomic", "", "", ratio_1253_1_, 0, 0};
constexpr const ScaleEntry* scale_1253_[] = {&scale_1253_0_, &scale_1253_1_};
constexpr DefinitionEntry def_1253_{"DRAY2", 0, 1, scale_1253_};
constexpr Ratio ratio_1254_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1254_0_{"NDX2", "", "", ratio_1254_0_, 0, 18};
constexpr Ratio ratio_1254_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1254_1_{"atomic", "", "", ratio_1254_1_, 0, 0};
constexpr const ScaleEntry* scale_1254_[] = {&scale_1254_0_, &scale_1254_1_};
constexpr DefinitionEntry def_1254_{"NDX2", 0, 1, scale_1254_};
constexpr Ratio ratio_1255_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1255_0_{"YFIS2", "", "", ratio_1255_0_, 0, 18};
constexpr Ratio ratio_1255_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1255_1_{"atomic", "", "", ratio_1255_1_, 0, 0};
constexpr const ScaleEntry* scale_1255_[] = {&scale_1255_0_, &scale_1255_1_};
constexpr DefinitionEntry def_1255_{"YFIS2", 0, 1, scale_1255_};
constexpr Ratio ratio_1256_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1256_0_{"MTI2", "", "", ratio_1256_0_, 0, 18};
constexpr Ratio ratio_1256_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1256_1_{"atomic", "", "", ratio_1256_1_, 0, 0};
constexpr const ScaleEntry* scale_1256_[] = {&scale_1256_0_, &scale_1256_1_};
constexpr DefinitionEntry def_1256_{"MTI2", 0, 1, scale_1256_};
constexpr Ratio ratio_1257_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1257_0_{"SPC2", "", "", ratio_1257_0_, 0, 18};
constexpr Ratio ratio_1257_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1257_1_{"atomic", "", "", ratio_1257_1_, 0, 0};
constexpr const ScaleEntry* scale_1257_[] = {&scale_1257_0_, &scale_1257_1_};
constexpr DefinitionEntry def_1257_{"SPC2", 0, 1, scale_1257_};
constexpr Ratio ratio_1258_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1258_0_{"YKZ2", "", "", ratio_1258_0_, 0, 18};
constexpr Ratio ratio_1258_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1258_1_{"atomic", "", "", ratio_1258_1_, 0, 0};
constexpr const ScaleEntry* scale_1258_[] = {&scale_1258_0_, &scale_1258_1_};
constexpr DefinitionEntry def_1258_{"YKZ2", 0, 1, scale_1258_};
constexpr Ratio ratio_1259_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1259_0_{"EOST2", "", "", ratio_1259_0_, 0, 18};
constexpr Ratio ratio_1259_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1259_1_{"atomic", "", "", ratio_1259_1_, 0, 0};
constexpr const ScaleEntry* scale_1259_[] = {&scale_1259_0_, &scale_1259_1_};
constexpr DefinitionEntry def_1259_{"EOST2", 0, 1, scale_1259_};
constexpr Ratio ratio_1260_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1260_0_{"JET2", "", "", ratio_1260_0_, 0, 18};
constexpr Ratio ratio_1260_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1260_1_{"atomic", "", "", ratio_1260_1_, 0, 0};
constexpr const ScaleEntry* scale_1260_[] = {&scale_1260_0_, &scale_1260_1_};
constexpr DefinitionEntry def_1260_{"JET2", 0, 1, scale_1260_};
constexpr Ratio ratio_1261_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1261_0_{"DPH2", "", "", ratio_1261_0_, 0, 18};
constexpr Ratio ratio_1261_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1261_1_{"atomic", "", "", ratio_1261_1_, 0, 0};
constexpr const ScaleEntry* scale_1261_[] = {&scale_1261_0_, &scale_1261_1_};
constexpr DefinitionEntry def_1261_{"DPH2", 0, 1, scale_1261_};
constexpr Ratio ratio_1262_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1262_0_{"IDLE2", "", "", ratio_1262_0_, 0, 18};
constexpr Ratio ratio_1262_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1262_1_{"atomic", "", "", ratio_1262_1_, 0, 0};
constexpr const ScaleEntry* scale_1262_[] = {&scale_1262_0_, &scale_1262_1_};
constexpr DefinitionEntry def_1262_{"IDLE2", 0, 1, scale_1262_};
constexpr Ratio ratio_1263_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1263_0_{"RSR2", "", "", ratio_1263_0_, 0, 18};
constexpr Ratio ratio_1263_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1263_1_{"atomic", "", "", ratio_1263_1_, 0, 0};
constexpr const ScaleEntry* scale_1263_[] = {&scale_1263_0_, &scale_1263_1_};
constexpr DefinitionEntry def_1263_{"RSR2", 0, 1, scale_1263_};
constexpr Ratio ratio_1264_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1264_0_{"COIN2", "", "", ratio_1264_0_, 0, 18};
constexpr Ratio ratio_1264_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1264_1_{"atomic", "", "", ratio_1264_1_, 0, 0};
constexpr const ScaleEntry* scale_1264_[] = {&scale_1264_0_, &scale_1264_1_};
constexpr DefinitionEntry def_1264_{"COIN2", 0, 1, scale_1264_};
constexpr Ratio ratio_1265_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1265_0_{"YNK2", "", "", ratio_1265_0_, 0, 18};
constexpr Ratio ratio_1265_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1265_1_{"atomic", "", "", ratio_1265_1_, 0, 0};
constexpr const ScaleEntry* scale_1265_[] = {&scale_1265_0_, &scale_1265_1_};
constexpr DefinitionEntry def_1265_{"YNK2", 0, 1, scale_1265_};
constexpr Ratio ratio_1266_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1266_0_{"NFTX2", "", "", ratio_1266_0_, 0, 18};
constexpr Ratio ratio_1266_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1266_1_{"atomic", "", "", ratio_1266_1_, 0, 0};
constexpr const ScaleEntry* scale_1266_[] = {&scale_1266_0_, &scale_1266_1_};
constexpr DefinitionEntry def_1266_{"NFTX2", 0, 1, scale_1266_};
constexpr Ratio ratio_1267_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1267_0_{"VRX2", "", "", ratio_1267_0_, 0, 18};
constexpr Ratio ratio_1267_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1267_1_{"atomic", "", "", ratio_1267_1_, 0, 0};
constexpr const ScaleEntry* scale_1267_[] = {&scale_1267_0_, &scale_1267_1_};
constexpr DefinitionEntry def_1267_{"VRX2", 0, 1, scale_1267_};
constexpr Ratio ratio_1268_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1268_0_{"SWAG2", "", "", ratio_1268_0_, 0, 18};
constexpr Ratio ratio_1268_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1268_1_{"atomic", "", "", ratio_1268_1_, 0, 0};
constexpr const ScaleEntry* scale_1268_[] = {&scale_1268_0_, &scale_1268_1_};
constexpr DefinitionEntry def_1268_{"SWAG2", 0, 1, scale_1268_};
constexpr Ratio ratio_1269_0_[] = {{10, 9}};
constexpr ScaleEntry scale_1269_0_{"PITCH2", "", "", ratio_1269_0_, 0, 9};
constexpr Ratio ratio_1269_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1269_1_{"atomic", "", "", ratio_1269_1_, 0, 0};
constexpr const ScaleEntry* scale_1269_[] = {&scale_1269_0_, &scale_1269_1_};
constexpr DefinitionEntry def_1269_{"PITCH2", 0, 1, scale_1269_};
constexpr Ratio ratio_1270_0_[] = {{10, 9}};
constexpr ScaleEntry scale_1270_0_{"REB2", "", "", ratio_1270_0_, 0, 9};
constexpr Ratio ratio_1270_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1270_1_{"atomic", "", "", ratio_1270_1_, 0, 0};
constexpr const ScaleEntry* scale_1270_[] = {&scale_1270_0_, &scale_1270_1_};
constexpr DefinitionEntry def_1270_{"REB2", 0, 1, scale_1270_};
constexpr Ratio ratio_1271_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1271_0_{"UQC2", "", "", ratio_1271_0_, 0, 18};
constexpr Ratio ratio_1271_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1271_1_{"atomic", "", "", ratio_1271_1_, 0, 0};
constexpr const ScaleEntry* scale_1271_[] = {&scale_1271_0_, &scale_1271_1_};
constexpr DefinitionEntry def_1271_{"UQC2", 0, 1, scale_1271_};
constexpr Ratio ratio_1272_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1272_0_{"ELYX2", "", "", ratio_1272_0_, 0, 18};
constexpr Ratio ratio_1272_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1272_1_{"atomic", "", "", ratio_1272_1_, 0, 0};
constexpr const ScaleEntry* scale_1272_[] = {&scale_1272_0_, &scale_1272_1_};
constexpr DefinitionEntry def_1272_{"ELYX2", 0, 1, scale_1272_};
constexpr Ratio ratio_1273_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1273_0_{"ACED2", "", "", ratio_1273_0_, 0, 18};
constexpr Ratio ratio_1273_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1273_1_{"atomic", "", "", ratio_1273_1_, 0, 0};
constexpr const ScaleEntry* scale_1273_[] = {&scale_1273_0_, &scale_1273_1_};
constexpr DefinitionEntry def_1273_{"ACED2", 0, 1, scale_1273_};
constexpr Ratio ratio_1274_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1274_0_{"MPH3", "", "", ratio_1274_0_, 0, 18};
constexpr Ratio ratio_1274_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1274_1_{"atomic", "", "", ratio_1274_1_, 0, 0};
constexpr const ScaleEntry* scale_1274_[] = {&scale_1274_0_, &scale_1274_1_};
constexpr DefinitionEntry def_1274_{"MPH3", 0, 1, scale_1274_};
constexpr Ratio ratio_1275_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1275_0_{"U8D2", "", "", ratio_1275_0_, 0, 18};
constexpr Ratio ratio_1275_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1275_1_{"atomic", "", "", ratio_1275_1_, 0, 0};
constexpr const ScaleEntry* scale_1275_[] = {&scale_1275_0_, &scale_1275_1_};
constexpr DefinitionEntry def_1275_{"U8D2", 0, 1, scale_1275_};
constexpr Ratio ratio_1276_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1276_0_{"OPIUM2", "", "", ratio_1276_0_, 0, 18};
constexpr Ratio ratio_1276_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1276_1_{"atomic", "", "", ratio_1276_1_, 0, 0};
constexpr const ScaleEntry* scale_1276_[] = {&scale_1276_0_, &scale_1276_1_};
constexpr DefinitionEntry def_1276_{"OPIUM2", 0, 1, scale_1276_};
constexpr Ratio ratio_1277_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1277_0_{"MBC2", "", "", ratio_1277_0_, 0, 18};
constexpr Ratio ratio_1277_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1277_1_{"atomic", "", "", ratio_1277_1_, 0, 0};
constexpr const ScaleEntry* scale_1277_[] = {&scale_1277_0_, &scale_1277_1_};
constexpr DefinitionEntry def_1277_{"MBC2", 0, 1, scale_1277_};
constexpr Ratio ratio_1278_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1278_0_{"JUICE2", "", "", ratio_1278_0_, 0, 18};
constexpr Ratio ratio_1278_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1278_1_{"atomic", "", "", ratio_1278_1_, 0, 0};
constexpr const ScaleEntry* scale_1278_[] = {&scale_1278_0_, &scale_1278_1_};
constexpr DefinitionEntry def_1278_{"JUICE2", 0, 1, scale_1278_};
constexpr Ratio ratio_1279_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1279_0_{"PEGS2", "", "", ratio_1279_0_, 0, 18};
constexpr Ratio ratio_1279_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1279_1_{"atomic", "", "", ratio_1279_1_, 0, 0};
constexpr const ScaleEntry* scale_1279_[] = {&scale_1279_0_, &scale_1279_1_};
constexpr DefinitionEntry def_1279_{"PEGS2", 0, 1, scale_1279_};
constexpr Ratio ratio_1280_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1280_0_{"HBURN2", "", "", ratio_1280_0_, 0, 18};
constexpr Ratio ratio_1280_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1280_1_{"atomic", "", "", ratio_1280_1_, 0, 0};
constexpr const ScaleEntry* scale_1280_[] = {&scale_1280_0_, &scale_1280_1_};
constexpr DefinitionEntry def_1280_{"HBURN2", 0, 1, scale_1280_};
constexpr Ratio ratio_1281_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1281_0_{"PSHP2", "", "", ratio_1281_0_, 0, 18};
constexpr Ratio ratio_1281_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1281_1_{"atomic", "", "", ratio_1281_1_, 0, 0};
constexpr const ScaleEntry* scale_1281_[] = {&scale_1281_0_, &scale_1281_1_};
constexpr DefinitionEntry def_1281_{"PSHP2", 0, 1, scale_1281_};
constexpr Ratio ratio_1282_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1282_0_{"DEGO2", "", "", ratio_1282_0_, 0, 18};
constexpr Ratio ratio_1282_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1282_1_{"atomic", "", "", ratio_1282_1_, 0, 0};
constexpr const ScaleEntry* scale_1282_[] = {&scale_1282_0_, &scale_1282_1_};
constexpr DefinitionEntry def_1282_{"DEGO2", 0, 1, scale_1282_};
constexpr Ratio ratio_1283_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1283_0_{"YFIP2", "", "", ratio_1283_0_, 0, 18};
constexpr Ratio ratio_1283_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1283_1_{"atomic", "", "", ratio_1283_1_, 0, 0};
constexpr const ScaleEntry* scale_1283_[] = {&scale_1283_0_, &scale_1283_1_};
constexpr DefinitionEntry def_1283_{"YFIP2", 0, 1, scale_1283_};
constexpr Ratio ratio_1284_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1284_0_{"EDN2", "", "", ratio_1284_0_, 0, 18};
constexpr Ratio ratio_1284_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1284_1_{"atomic", "", "", ratio_1284_1_, 0, 0};
constexpr const ScaleEntry* scale_1284_[] = {&scale_1284_0_, &scale_1284_1_};
constexpr DefinitionEntry def_1284_{"EDN2", 0, 1, scale_1284_};
constexpr Ratio ratio_1285_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1285_0_{"BLOODY2", "", "", ratio_1285_0_, 0, 18};
constexpr Ratio ratio_1285_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1285_1_{"atomic", "", "", ratio_1285_1_, 0, 0};
constexpr const ScaleEntry* scale_1285_[] = {&scale_1285_0_, &scale_1285_1_};
constexpr DefinitionEntry def_1285_{"BLOODY2", 0, 1, scale_1285_};
constexpr Ratio ratio_1286_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1286_0_{"LINKETHRSI2", "", "", ratio_1286_0_, 0, 18};
constexpr Ratio ratio_1286_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1286_1_{"atomic", "", "", ratio_1286_1_, 0, 0};
constexpr const ScaleEntry* scale_1286_[] = {&scale_1286_0_, &scale_1286_1_};
constexpr DefinitionEntry def_1286_{"LINKETHRSI2", 0, 1, scale_1286_};
constexpr Ratio ratio_1287_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1287_0_{"PNT3", "", "", ratio_1287_0_, 0, 18};
constexpr Ratio ratio_1287_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1287_1_{"atomic", "", "", ratio_1287_1_, 0, 0};
constexpr const ScaleEntry* scale_1287_[] = {&scale_1287_0_, &scale_1287_1_};
constexpr DefinitionEntry def_1287_{"PNT3", 0, 1, scale_1287_};
constexpr Ratio ratio_1288_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1288_0_{"SAI2", "", "", ratio_1288_0_, 0, 18};
constexpr Ratio ratio_1288_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1288_1_{"atomic", "", "", ratio_1288_1_, 0, 0};
constexpr const ScaleEntry* scale_1288_[] = {&scale_1288_0_, &scale_1288_1_};
constexpr DefinitionEntry def_1288_{"SAI2", 0, 1, scale_1288_};
constexpr Ratio ratio_1289_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1289_0_{"YFBETA2", "", "", ratio_1289_0_, 0, 18};
constexpr Ratio ratio_1289_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1289_1_{"atomic", "", "", ratio_1289_1_, 0, 0};
constexpr const ScaleEntry* scale_1289_[] = {&scale_1289_0_, &scale_1289_1_};
constexpr DefinitionEntry def_1289_{"YFBETA2", 0, 1, scale_1289_};
constexpr Ratio ratio_1290_0_[] = {{10, 6}};
constexpr ScaleEntry scale_1290_0_{"CHR2", "", "", ratio_1290_0_, 0, 6};
constexpr Ratio ratio_1290_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1290_1_{"atomic", "", "", ratio_1290_1_, 0, 0};
constexpr const ScaleEntry* scale_1290_[] = {&scale_1290_0_, &scale_1290_1_};
constexpr DefinitionEntry def_1290_{"CHR2", 0, 1, scale_1290_};
constexpr Ratio ratio_1291_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1291_0_{"UCO2", "", "", ratio_1291_0_, 0, 18};
constexpr Ratio ratio_1291_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1291_1_{"atomic", "", "", ratio_1291_1_, 0, 0};
constexpr const ScaleEntry* scale_1291_[] = {&scale_1291_0_, &scale_1291_1_};
constexpr DefinitionEntry def_1291_{"UCO2", 0, 1, scale_1291_};
constexpr Ratio ratio_1292_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1292_0_{"SFG2", "", "", ratio_1292_0_, 0, 18};
constexpr Ratio ratio_1292_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1292_1_{"atomic", "", "", ratio_1292_1_, 0, 0};
constexpr const ScaleEntry* scale_1292_[] = {&scale_1292_0_, &scale_1292_1_};
constexpr DefinitionEntry def_1292_{"SFG2", 0, 1, scale_1292_};
constexpr Ratio ratio_1293_0_[] = {{10, 8}};
constexpr ScaleEntry scale_1293_0_{"MXX2", "", "", ratio_1293_0_, 0, 8};
constexpr Ratio ratio_1293_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1293_1_{"atomic", "", "", ratio_1293_1_, 0, 0};
constexpr const ScaleEntry* scale_1293_[] = {&scale_1293_0_, &scale_1293_1_};
constexpr DefinitionEntry def_1293_{"MXX2", 0, 1, scale_1293_};
constexpr Ratio ratio_1294_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1294_0_{"GET2", "", "", ratio_1294_0_, 0, 18};
constexpr Ratio ratio_1294_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1294_1_{"atomic", "", "", ratio_1294_1_, 0, 0};
constexpr const ScaleEntry* scale_1294_[] = {&scale_1294_0_, &scale_1294_1_};
constexpr DefinitionEntry def_1294_{"GET2", 0, 1, scale_1294_};
constexpr Ratio ratio_1295_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1295_0_{"JRT2", "", "", ratio_1295_0_, 0, 18};
constexpr Ratio ratio_1295_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1295_1_{"atomic", "", "", ratio_1295_1_, 0, 0};
constexpr const ScaleEntry* scale_1295_[] = {&scale_1295_0_, &scale_1295_1_};
constexpr DefinitionEntry def_1295_{"JRT2", 0, 1, scale_1295_};
constexpr Ratio ratio_1296_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1296_0_{"AKRO2", "", "", ratio_1296_0_, 0, 18};
constexpr Ratio ratio_1296_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1296_1_{"atomic", "", "", ratio_1296_1_, 0, 0};
constexpr const ScaleEntry* scale_1296_[] = {&scale_1296_0_, &scale_1296_1_};
constexpr DefinitionEntry def_1296_{"AKRO2", 0, 1, scale_1296_};
constexpr Ratio ratio_1297_0_[] = {{10, 8}};
constexpr ScaleEntry scale_1297_0_{"PTOY2", "", "", ratio_1297_0_, 0, 8};
constexpr Ratio ratio_1297_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1297_1_{"atomic", "", "", ratio_1297_1_, 0, 0};
constexpr const ScaleEntry* scale_1297_[] = {&scale_1297_0_, &scale_1297_1_};
constexpr DefinitionEntry def_1297_{"PTOY2", 0, 1, scale_1297_};
constexpr Ratio ratio_1298_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1298_0_{"VI2", "", "", ratio_1298_0_, 0, 18};
constexpr Ratio ratio_1298_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1298_1_{"atomic", "", "", ratio_1298_1_, 0, 0};
constexpr const ScaleEntry* scale_1298_[] = {&scale_1298_0_, &scale_1298_1_};
constexpr DefinitionEntry def_1298_{"VI2", 0, 1, scale_1298_};
constexpr Ratio ratio_1299_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1299_0_{"DXIOT2", "", "", ratio_1299_0_, 0, 18};
constexpr Ratio ratio_1299_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1299_1_{"atomic", "", "", ratio_1299_1_, 0, 0};
constexpr const ScaleEntry* scale_1299_[] = {&scale_1299_0_, &scale_1299_1_};
constexpr DefinitionEntry def_1299_{"DXIOT2", 0, 1, scale_1299_};
constexpr Ratio ratio_1300_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1300_0_{"AGVC2", "", "", ratio_1300_0_, 0, 18};
constexpr Ratio ratio_1300_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1300_1_{"atomic", "", "", ratio_1300_1_, 0, 0};
constexpr const ScaleEntry* scale_1300_[] = {&scale_1300_0_, &scale_1300_1_};
constexpr DefinitionEntry def_1300_{"AGVC2", 0, 1, scale_1300_};
constexpr Ratio ratio_1301_0_[] = {{10, 6}};
constexpr ScaleEntry scale_1301_0_{"ECP2", "", "", ratio_1301_0_, 0, 6};
constexpr Ratio ratio_1301_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1301_1_{"atomic", "", "", ratio_1301_1_, 0, 0};
constexpr const ScaleEntry* scale_1301_[] = {&scale_1301_0_, &scale_1301_1_};
constexpr DefinitionEntry def_1301_{"ECP2", 0, 1, scale_1301_};
constexpr Ratio ratio_1302_0_[] = {{10, 4}};
constexpr ScaleEntry scale_1302_0_{"ALEX2", "", "", ratio_1302_0_, 0, 4};
constexpr Ratio ratio_1302_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1302_1_{"atomic", "", "", ratio_1302_1_, 0, 0};
constexpr const ScaleEntry* scale_1302_[] = {&scale_1302_0_, &scale_1302_1_};
constexpr DefinitionEntry def_1302_{"ALEX2", 0, 1, scale_1302_};
constexpr Ratio ratio_1303_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1303_0_{"YFF2", "", "", ratio_1303_0_, 0, 18};
constexpr Ratio ratio_1303_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1303_1_{"atomic", "", "", ratio_1303_1_, 0, 0};
constexpr const ScaleEntry* scale_1303_[] = {&scale_1303_0_, &scale_1303_1_};
constexpr DefinitionEntry def_1303_{"YFF2", 0, 1, scale_1303_};
constexpr Ratio ratio_1304_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1304_0_{"SMPL2", "", "", ratio_1304_0_, 0, 18};
constexpr Ratio ratio_1304_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1304_1_{"atomic", "", "", ratio_1304_1_, 0, 0};
constexpr const ScaleEntry* scale_1304_[] = {&scale_1304_0_, &scale_1304_1_};
constexpr DefinitionEntry def_1304_{"SMPL2", 0, 1, scale_1304_};
constexpr Ratio ratio_1305_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1305_0_{"CTI2", "", "", ratio_1305_0_, 0, 18};
constexpr Ratio ratio_1305_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1305_1_{"atomic", "", "", ratio_1305_1_, 0, 0};
constexpr const ScaleEntry* scale_1305_[] = {&scale_1305_0_, &scale_1305_1_};
constexpr DefinitionEntry def_1305_{"CTI2", 0, 1, scale_1305_};
constexpr Ratio ratio_1306_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1306_0_{"STOP2", "", "", ratio_1306_0_, 0, 18};
constexpr Ratio ratio_1306_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1306_1_{"atomic", "", "", ratio_1306_1_, 0, 0};
constexpr const ScaleEntry* scale_1306_[] = {&scale_1306_0_, &scale_1306_1_};
constexpr DefinitionEntry def_1306_{"STOP2", 0, 1, scale_1306_};
constexpr Ratio ratio_1307_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1307_0_{"PAID2", "", "", ratio_1307_0_, 0, 18};
constexpr Ratio ratio_1307_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1307_1_{"atomic", "", "", ratio_1307_1_, 0, 0};
constexpr const ScaleEntry* scale_1307_[] = {&scale_1307_0_, &scale_1307_1_};
constexpr DefinitionEntry def_1307_{"PAID2", 0, 1, scale_1307_};
constexpr Ratio ratio_1308_0_[] = {{10, 8}};
constexpr ScaleEntry scale_1308_0_{"AIRX2", "", "", ratio_1308_0_, 0, 8};
constexpr Ratio ratio_1308_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1308_1_{"atomic", "", "", ratio_1308_1_, 0, 0};
constexpr const ScaleEntry* scale_1308_[] = {&scale_1308_0_, &scale_1308_1_};
constexpr DefinitionEntry def_1308_{"AIRX2", 0, 1, scale_1308_};
constexpr Ratio ratio_1309_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1309_0_{"SXP2", "", "", ratio_1309_0_, 0, 18};
constexpr Ratio ratio_1309_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1309_1_{"atomic", "", "", ratio_1309_1_, 0, 0};
constexpr const ScaleEntry* scale_1309_[] = {&scale_1309_0_, &scale_1309_1_};
constexpr DefinitionEntry def_1309_{"SXP2", 0, 1, scale_1309_};
constexpr Ratio ratio_1310_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1310_0_{"BUND2", "", "", ratio_1310_0_, 0, 18};
constexpr Ratio ratio_1310_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1310_1_{"atomic", "", "", ratio_1310_1_, 0, 0};
constexpr const ScaleEntry* scale_1310_[] = {&scale_1310_0_, &scale_1310_1_};
constexpr DefinitionEntry def_1310_{"BUND2", 0, 1, scale_1310_};
constexpr Ratio ratio_1311_0_[] = {{10, 9}};
constexpr ScaleEntry scale_1311_0_{"PROPHET2", "", "", ratio_1311_0_, 0, 9};
constexpr Ratio ratio_1311_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1311_1_{"atomic", "", "", ratio_1311_1_, 0, 0};
constexpr const ScaleEntry* scale_1311_[] = {&scale_1311_0_, &scale_1311_1_};
constexpr DefinitionEntry def_1311_{"PROPHET2", 0, 1, scale_1311_};
constexpr Ratio ratio_1312_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1312_0_{"BLV2", "", "", ratio_1312_0_, 0, 18};
constexpr Ratio ratio_1312_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1312_1_{"atomic", "", "", ratio_1312_1_, 0, 0};
constexpr const ScaleEntry* scale_1312_[] = {&scale_1312_0_, &scale_1312_1_};
constexpr DefinitionEntry def_1312_{"BLV2", 0, 1, scale_1312_};
constexpr Ratio ratio_1313_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1313_0_{"TBTC2", "", "", ratio_1313_0_, 0, 18};
constexpr Ratio ratio_1313_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1313_1_{"atomic", "", "", ratio_1313_1_, 0, 0};
constexpr const ScaleEntry* scale_1313_[] = {&scale_1313_0_, &scale_1313_1_};
constexpr DefinitionEntry def_1313_{"TBTC2", 0, 1, scale_1313_};
constexpr Ratio ratio_1314_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1314_0_{"DVP2", "", "", ratio_1314_0_, 0, 18};
constexpr Ratio ratio_1314_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1314_1_{"atomic", "", "", ratio_1314_1_, 0, 0};
constexpr const ScaleEntry* scale_1314_[] = {&scale_1314_0_, &scale_1314_1_};
constexpr DefinitionEntry def_1314_{"DVP2", 0, 1, scale_1314_};
constexpr Ratio ratio_1315_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1315_0_{"XDNA2", "", "", ratio_1315_0_, 0, 18};
constexpr Ratio ratio_1315_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1315_1_{"atomic", "", "", ratio_1315_1_, 0, 0};
constexpr const ScaleEntry* scale_1315_[] = {&scale_1315_0_, &scale_1315_1_};
constexpr DefinitionEntry def_1315_{"XDNA2", 0, 1, scale_1315_};
constexpr Ratio ratio_1316_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1316_0_{"PAX2", "", "", ratio_1316_0_, 0, 18};
constexpr Ratio ratio_1316_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1316_1_{"atomic", "", "", ratio_1316_1_, 0, 0};
constexpr const ScaleEntry* scale_1316_[] = {&scale_1316_0_, &scale_1316_1_};
constexpr DefinitionEntry def_1316_{"PAX2", 0, 1, scale_1316_};
constexpr Ratio ratio_1317_0_[] = {{10, 8}};
constexpr ScaleEntry scale_1317_0_{"AGI2", "", "", ratio_1317_0_, 0, 8};
constexpr Ratio ratio_1317_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1317_1_{"atomic", "", "", ratio_1317_1_, 0, 0};
constexpr const ScaleEntry* scale_1317_[] = {&scale_1317_0_, &scale_1317_1_};
constexpr DefinitionEntry def_1317_{"AGI2", 0, 1, scale_1317_};
constexpr Ratio ratio_1318_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1318_0_{"TXL2", "", "", ratio_1318_0_, 0, 18};
constexpr Ratio ratio_1318_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1318_1_{"atomic", "", "", ratio_1318_1_, 0, 0};
constexpr const ScaleEntry* scale_1318_[] = {&scale_1318_0_, &scale_1318_1_};
constexpr DefinitionEntry def_1318_{"TXL2", 0, 1, scale_1318_};
constexpr Ratio ratio_1319_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1319_0_{"PAYT2", "", "", ratio_1319_0_, 0, 18};
constexpr Ratio ratio_1319_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1319_1_{"atomic", "", "", ratio_1319_1_, 0, 0};
constexpr const ScaleEntry* scale_1319_[] = {&scale_1319_0_, &scale_1319_1_};
constexpr DefinitionEntry def_1319_{"PAYT2", 0, 1, scale_1319_};
constexpr Ratio ratio_1320_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1320_0_{"VERI2", "", "", ratio_1320_0_, 0, 18};
constexpr Ratio ratio_1320_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1320_1_{"atomic", "", "", ratio_1320_1_, 0, 0};
constexpr const ScaleEntry* scale_1320_[] = {&scale_1320_0_, &scale_1320_1_};
constexpr DefinitionEntry def_1320_{"VERI2", 0, 1, scale_1320_};
constexpr Ratio ratio_1321_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1321_0_{"REQ2", "", "", ratio_1321_0_, 0, 18};
constexpr Ratio ratio_1321_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1321_1_{"atomic", "", "", ratio_1321_1_, 0, 0};
constexpr const ScaleEntry* scale_1321_[] = {&scale_1321_0_, &scale_1321_1_};
constexpr DefinitionEntry def_1321_{"REQ2", 0, 1, scale_1321_};
constexpr Ratio ratio_1322_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1322_0_{"LYNC2", "", "", ratio_1322_0_, 0, 18};
constexpr Ratio ratio_1322_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1322_1_{"atomic", "", "", ratio_1322_1_, 0, 0};
constexpr const ScaleEntry* scale_1322_[] = {&scale_1322_0_, &scale_1322_1_};
constexpr DefinitionEntry def_1322_{"LYNC2", 0, 1, scale_1322_};
constexpr Ratio ratio_1323_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1323_0_{"IPM2", "", "", ratio_1323_0_, 0, 18};
constexpr Ratio ratio_1323_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1323_1_{"atomic", "", "", ratio_1323_1_, 0, 0};
constexpr const ScaleEntry* scale_1323_[] = {&scale_1323_0_, &scale_1323_1_};
constexpr DefinitionEntry def_1323_{"IPM2", 0, 1, scale_1323_};
constexpr Ratio ratio_1324_0_[] = {{10, 6}};
constexpr ScaleEntry scale_1324_0_{"IGG2", "", "", ratio_1324_0_, 0, 6};
constexpr Ratio ratio_1324_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1324_1_{"atomic", "", "", ratio_1324_1_, 0, 0};
constexpr const ScaleEntry* scale_1324_[] = {&scale_1324_0_, &scale_1324_1_};
constexpr DefinitionEntry def_1324_{"IGG2", 0, 1, scale_1324_};
constexpr Ratio ratio_1325_0_[] = {{10, 9}};
constexpr ScaleEntry scale_1325_0_{"ICHI2", "", "", ratio_1325_0_, 0, 9};
constexpr Ratio ratio_1325_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1325_1_{"atomic", "", "", ratio_1325_1_, 0, 0};
constexpr const ScaleEntry* scale_1325_[] = {&scale_1325_0_, &scale_1325_1_};
constexpr DefinitionEntry def_1325_{"ICHI2", 0, 1, scale_1325_};
constexpr Ratio ratio_1326_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1326_0_{"PDAI2", "", "", ratio_1326_0_, 0, 18};
constexpr Ratio ratio_1326_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1326_1_{"atomic", "", "", ratio_1326_1_, 0, 0};
constexpr const ScaleEntry* scale_1326_[] = {&scale_1326_0_, &scale_1326_1_};
constexpr DefinitionEntry def_1326_{"PDAI2", 0, 1, scale_1326_};
constexpr Ratio ratio_1327_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1327_0_{"ELX2", "", "", ratio_1327_0_, 0, 18};
constexpr Ratio ratio_1327_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1327_1_{"atomic", "", "", ratio_1327_1_, 0, 0};
constexpr const ScaleEntry* scale_1327_[] = {&scale_1327_0_, &scale_1327_1_};
constexpr DefinitionEntry def_1327_{"ELX2", 0, 1, scale_1327_};
constexpr Ratio ratio_1328_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1328_0_{"FRENS2", "", "", ratio_1328_0_, 0, 18};
constexpr Ratio ratio_1328_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1328_1_{"atomic", "", "", ratio_1328_1_, 0, 0};
constexpr const ScaleEntry* scale_1328_[] = {&scale_1328_0_, &scale_1328_1_};
constexpr DefinitionEntry def_1328_{"FRENS2", 0, 1, scale_1328_};
constexpr Ratio ratio_1329_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1329_0_{"STRN2", "", "", ratio_1329_0_, 0, 18};
constexpr Ratio ratio_1329_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1329_1_{"atomic", "", "", ratio_1329_1_, 0, 0};
constexpr const ScaleEntry* scale_1329_[] = {&scale_1329_0_, &scale_1329_1_};
constexpr DefinitionEntry def_1329_{"STRN2", 0, 1, scale_1329_};
constexpr Ratio ratio_1330_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1330_0_{"YFFS2", "", "", ratio_1330_0_, 0, 18};
constexpr Ratio ratio_1330_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1330_1_{"atomic", "", "", ratio_1330_1_, 0, 0};
constexpr const ScaleEntry* scale_1330_[] = {&scale_1330_0_, &scale_1330_1_};
constexpr DefinitionEntry def_1330_{"YFFS2", 0, 1, scale_1330_};
constexpr Ratio ratio_1331_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1331_0_{"GEM3", "", "", ratio_1331_0_, 0, 18};
constexpr Ratio ratio_1331_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1331_1_{"atomic", "", "", ratio_1331_1_, 0, 0};
constexpr const ScaleEntry* scale_1331_[] = {&scale_1331_0_, &scale_1331_1_};
constexpr DefinitionEntry def_1331_{"GEM3", 0, 1, scale_1331_};
constexpr Ratio ratio_1332_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1332_0_{"AZUKI2", "", "", ratio_1332_0_, 0, 18};
constexpr Ratio ratio_1332_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1332_1_{"atomic", "", "", ratio_1332_1_, 0, 0};
constexpr const ScaleEntry* scale_1332_[] = {&scale_1332_0_, &scale_1332_1_};
constexpr DefinitionEntry def_1332_{"AZUKI2", 0, 1, scale_1332_};
constexpr Ratio ratio_1333_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1333_0_{"X8X2", "", "", ratio_1333_0_, 0, 18};
constexpr Ratio ratio_1333_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1333_1_{"atomic", "", "", ratio_1333_1_, 0, 0};
constexpr const ScaleEntry* scale_1333_[] = {&scale_1333_0_, &scale_1333_1_};
constexpr DefinitionEntry def_1333_{"X8X2", 0, 1, scale_1333_};
constexpr Ratio ratio_1334_0_[] = {{10, 9}};
constexpr ScaleEntry scale_1334_0_{"XST2", "", "", ratio_1334_0_, 0, 9};
constexpr Ratio ratio_1334_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1334_1_{"atomic", "", "", ratio_1334_1_, 0, 0};
constexpr const ScaleEntry* scale_1334_[] = {&scale_1334_0_, &scale_1334_1_};
constexpr DefinitionEntry def_1334_{"XST2", 0, 1, scale_1334_};
constexpr Ratio ratio_1335_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1335_0_{"EASY2", "", "", ratio_1335_0_, 0, 18};
constexpr Ratio ratio_1335_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1335_1_{"atomic", "", "", ratio_1335_1_, 0, 0};
constexpr const ScaleEntry* scale_1335_[] = {&scale_1335_0_, &scale_1335_1_};
constexpr DefinitionEntry def_1335_{"EASY2", 0, 1, scale_1335_};
constexpr Ratio ratio_1336_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1336_0_{"AERGO2", "", "", ratio_1336_0_, 0, 18};
constexpr Ratio ratio_1336_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1336_1_{"atomic", "", "", ratio_1336_1_, 0, 0};
constexpr const ScaleEntry* scale_1336_[] = {&scale_1336_0_, &scale_1336_1_};
constexpr DefinitionEntry def_1336_{"AERGO2", 0, 1, scale_1336_};
constexpr Ratio ratio_1337_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1337_0_{"RVX2", "", "", ratio_1337_0_, 0, 18};
constexpr Ratio ratio_1337_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1337_1_{"atomic", "", "", ratio_1337_1_, 0, 0};
constexpr const ScaleEntry* scale_1337_[] = {&scale_1337_0_, &scale_1337_1_};
constexpr DefinitionEntry def_1337_{"RVX2", 0, 1, scale_1337_};
constexpr Ratio ratio_1338_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1338_0_{"ECTO2", "", "", ratio_1338_0_, 0, 18};
constexpr Ratio ratio_1338_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1338_1_{"atomic", "", "", ratio_1338_1_, 0, 0};
constexpr const ScaleEntry* scale_1338_[] = {&scale_1338_0_, &scale_1338_1_};
constexpr DefinitionEntry def_1338_{"ECTO2", 0, 1, scale_1338_};
constexpr Ratio ratio_1339_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1339_0_{"VLD2", "", "", ratio_1339_0_, 0, 18};
constexpr Ratio ratio_1339_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1339_1_{"atomic", "", "", ratio_1339_1_, 0, 0};
constexpr const ScaleEntry* scale_1339_[] = {&scale_1339_0_, &scale_1339_1_};
constexpr DefinitionEntry def_1339_{"VLD2", 0, 1, scale_1339_};
constexpr Ratio ratio_1340_0_[] = {{10, 3}};
constexpr ScaleEntry scale_1340_0_{"FLL2", "", "", ratio_1340_0_, 0, 3};
constexpr Ratio ratio_1340_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1340_1_{"atomic", "", "", ratio_1340_1_, 0, 0};
constexpr const ScaleEntry* scale_1340_[] = {&scale_1340_0_, &scale_1340_1_};
constexpr DefinitionEntry def_1340_{"FLL2", 0, 1, scale_1340_};
constexpr Ratio ratio_1341_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1341_0_{"DEBASE2", "", "", ratio_1341_0_, 0, 18};
constexpr Ratio ratio_1341_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1341_1_{"atomic", "", "", ratio_1341_1_, 0, 0};
constexpr const ScaleEntry* scale_1341_[] = {&scale_1341_0_, &scale_1341_1_};
constexpr DefinitionEntry def_1341_{"DEBASE2", 0, 1, scale_1341_};
constexpr Ratio ratio_1342_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1342_0_{"DUCK2", "", "", ratio_1342_0_, 0, 18};
constexpr Ratio ratio_1342_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1342_1_{"atomic", "", "", ratio_1342_1_, 0, 0};
constexpr const ScaleEntry* scale_1342_[] = {&scale_1342_0_, &scale_1342_1_};
constexpr DefinitionEntry def_1342_{"DUCK2", 0, 1, scale_1342_};
constexpr Ratio ratio_1343_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1343_0_{"ROCKS3", "", "", ratio_1343_0_, 0, 18};
constexpr Ratio ratio_1343_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1343_1_{"atomic", "", "", ratio_1343_1_, 0, 0};
constexpr const ScaleEntry* scale_1343_[] = {&scale_1343_0_, &scale_1343_1_};
constexpr DefinitionEntry def_1343_{"ROCKS3", 0, 1, scale_1343_};
constexpr Ratio ratio_1344_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1344_0_{"SWG2", "", "", ratio_1344_0_, 0, 18};
constexpr Ratio ratio_1344_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1344_1_{"atomic", "", "", ratio_1344_1_, 0, 0};
constexpr const ScaleEntry* scale_1344_[] = {&scale_1344_0_, &scale_1344_1_};
constexpr DefinitionEntry def_1344_{"SWG2", 0, 1, scale_1344_};
constexpr Ratio ratio_1345_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1345_0_{"SOLARITE2", "", "", ratio_1345_0_, 0, 18};
constexpr Ratio ratio_1345_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1345_1_{"atomic", "", "", ratio_1345_1_, 0, 0};
constexpr const ScaleEntry* scale_1345_[] = {&scale_1345_0_, &scale_1345_1_};
constexpr DefinitionEntry def_1345_{"SOLARITE2", 0, 1, scale_1345_};
constexpr Ratio ratio_1346_0_[] = {{10, 8}};
constexpr ScaleEntry scale_1346_0_{"PGS2", "", "", ratio_1346_0_, 0, 8};
constexpr Ratio ratio_1346_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1346_1_{"atomic", "", "", ratio_1346_1_, 0, 0};
constexpr const ScaleEntry* scale_1346_[] = {&scale_1346_0_, &scale_1346_1_};
constexpr DefinitionEntry def_1346_{"PGS2", 0, 1, scale_1346_};
constexpr Ratio ratio_1347_0_[] = {{10, 4}};
constexpr ScaleEntry scale_1347_0_{"WHALE3", "", "", ratio_1347_0_, 0, 4};
constexpr Ratio ratio_1347_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1347_1_{"atomic", "", "", ratio_1347_1_, 0, 0};
constexpr const ScaleEntry* scale_1347_[] = {&scale_1347_0_, &scale_1347_1_};
constexpr DefinitionEntry def_1347_{"WHALE3", 0, 1, scale_1347_};
constexpr Ratio ratio_1348_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1348_0_{"RARE3", "", "", ratio_1348_0_, 0, 18};
constexpr Ratio ratio_1348_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1348_1_{"atomic", "", "", ratio_1348_1_, 0, 0};
constexpr const ScaleEntry* scale_1348_[] = {&scale_1348_0_, &scale_1348_1_};
constexpr DefinitionEntry def_1348_{"RARE3", 0, 1, scale_1348_};
constexpr Ratio ratio_1349_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1349_0_{"LBURST2", "", "", ratio_1349_0_, 0, 18};
constexpr Ratio ratio_1349_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1349_1_{"atomic", "", "", ratio_1349_1_, 0, 0};
constexpr const ScaleEntry* scale_1349_[] = {&scale_1349_0_, &scale_1349_1_};
constexpr DefinitionEntry def_1349_{"LBURST2", 0, 1, scale_1349_};
constexpr Ratio ratio_1350_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1350_0_{"ZZZV2", "", "", ratio_1350_0_, 0, 18};
constexpr Ratio ratio_1350_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1350_1_{"atomic", "", "", ratio_1350_1_, 0, 0};
constexpr const ScaleEntry* scale_1350_[] = {&scale_1350_0_, &scale_1350_1_};
constexpr DefinitionEntry def_1350_{"ZZZV2", 0, 1, scale_1350_};
constexpr Ratio ratio_1351_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1351_0_{"PNK2", "", "", ratio_1351_0_, 0, 18};
constexpr Ratio ratio_1351_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1351_1_{"atomic", "", "", ratio_1351_1_, 0, 0};
constexpr const ScaleEntry* scale_1351_[] = {&scale_1351_0_, &scale_1351_1_};
constexpr DefinitionEntry def_1351_{"PNK2", 0, 1, scale_1351_};
constexpr Ratio ratio_1352_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1352_0_{"JFIN2", "", "", ratio_1352_0_, 0, 18};
constexpr Ratio ratio_1352_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1352_1_{"atomic", "", "", ratio_1352_1_, 0, 0};
constexpr const ScaleEntry* scale_1352_[] = {&scale_1352_0_, &scale_1352_1_};
constexpr DefinitionEntry def_1352_{"JFIN2", 0, 1, scale_1352_};
constexpr Ratio ratio_1353_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1353_0_{"RING2", "", "", ratio_1353_0_, 0, 18};
constexpr Ratio ratio_1353_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1353_1_{"atomic", "", "", ratio_1353_1_, 0, 0};
constexpr const ScaleEntry* scale_1353_[] = {&scale_1353_0_, &scale_1353_1_};
constexpr DefinitionEntry def_1353_{"RING2", 0, 1, scale_1353_};
constexpr Ratio ratio_1354_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1354_0_{"MDX2", "", "", ratio_1354_0_, 0, 18};
constexpr Ratio ratio_1354_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1354_1_{"atomic", "", "", ratio_1354_1_, 0, 0};
constexpr const ScaleEntry* scale_1354_[] = {&scale_1354_0_, &scale_1354_1_};
constexpr DefinitionEntry def_1354_{"MDX2", 0, 1, scale_1354_};
constexpr Ratio ratio_1355_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1355_0_{"JIAOZI2", "", "", ratio_1355_0_, 0, 18};
constexpr Ratio ratio_1355_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1355_1_{"atomic", "", "", ratio_1355_1_, 0, 0};
constexpr const ScaleEntry* scale_1355_[] = {&scale_1355_0_, &scale_1355_1_};
constexpr DefinitionEntry def_1355_{"JIAOZI2", 0, 1, scale_1355_};
constexpr Ratio ratio_1356_0_[] = {{10, 9}};
constexpr ScaleEntry scale_1356_0_{"CRTS2", "", "", ratio_1356_0_, 0, 9};
constexpr Ratio ratio_1356_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1356_1_{"atomic", "", "", ratio_1356_1_, 0, 0};
constexpr const ScaleEntry* scale_1356_[] = {&scale_1356_0_, &scale_1356_1_};
constexpr DefinitionEntry def_1356_{"CRTS2", 0, 1, scale_1356_};
constexpr Ratio ratio_1357_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1357_0_{"ADEL2", "", "", ratio_1357_0_, 0, 18};
constexpr Ratio ratio_1357_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1357_1_{"atomic", "", "", ratio_1357_1_, 0, 0};
constexpr const ScaleEntry* scale_1357_[] = {&scale_1357_0_, &scale_1357_1_};
constexpr DefinitionEntry def_1357_{"ADEL2", 0, 1, scale_1357_};
constexpr Ratio ratio_1358_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1358_0_{"YFTE2", "", "", ratio_1358_0_, 0, 18};
constexpr Ratio ratio_1358_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1358_1_{"atomic", "", "", ratio_1358_1_, 0, 0};
constexpr const ScaleEntry* scale_1358_[] = {&scale_1358_0_, &scale_1358_1_};
constexpr DefinitionEntry def_1358_{"YFTE2", 0, 1, scale_1358_};
constexpr Ratio ratio_1359_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1359_0_{"LOCK2", "", "", ratio_1359_0_, 0, 18};
constexpr Ratio ratio_1359_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1359_1_{"atomic", "", "", ratio_1359_1_, 0, 0};
constexpr const ScaleEntry* scale_1359_[] = {&scale_1359_0_, &scale_1359_1_};
constexpr DefinitionEntry def_1359_{"LOCK2", 0, 1, scale_1359_};
constexpr Ratio ratio_1360_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1360_0_{"CARD2", "", "", ratio_1360_0_, 0, 18};
constexpr Ratio ratio_1360_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1360_1_{"atomic", "", "", ratio_1360_1_, 0, 0};
constexpr const ScaleEntry* scale_1360_[] = {&scale_1360_0_, &scale_1360_1_};
constexpr DefinitionEntry def_1360_{"CARD2", 0, 1, scale_1360_};
constexpr Ratio ratio_1361_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1361_0_{"DMME2", "", "", ratio_1361_0_, 0, 18};
constexpr Ratio ratio_1361_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1361_1_{"atomic", "", "", ratio_1361_1_, 0, 0};
constexpr const ScaleEntry* scale_1361_[] = {&scale_1361_0_, &scale_1361_1_};
constexpr DefinitionEntry def_1361_{"DMME2", 0, 1, scale_1361_};
constexpr Ratio ratio_1362_0_[] = {{10, 0}};
constexpr ScaleEntry scale_1362_0_{"MOD2", "", "", ratio_1362_0_, 0, 0};
constexpr const ScaleEntry* scale_1362_[] = {&scale_1362_0_};
constexpr DefinitionEntry def_1362_{"MOD2", 0, 0, scale_1362_};
constexpr Ratio ratio_1363_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1363_0_{"APY2", "", "", ratio_1363_0_, 0, 18};
constexpr Ratio ratio_1363_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1363_1_{"atomic", "", "", ratio_1363_1_, 0, 0};
constexpr const ScaleEntry* scale_1363_[] = {&scale_1363_0_, &scale_1363_1_};
constexpr DefinitionEntry def_1363_{"APY2", 0, 1, scale_1363_};
constexpr Ratio ratio_1364_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1364_0_{"UNIDX2", "", "", ratio_1364_0_, 0, 18};
constexpr Ratio ratio_1364_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1364_1_{"atomic", "", "", ratio_1364_1_, 0, 0};
constexpr const ScaleEntry* scale_1364_[] = {&scale_1364_0_, &scale_1364_1_};
constexpr DefinitionEntry def_1364_{"UNIDX2", 0, 1, scale_1364_};
constexpr Ratio ratio_1365_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1365_0_{"DESH2", "", "", ratio_1365_0_, 0, 18};
constexpr Ratio ratio_1365_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1365_1_{"atomic", "", "", ratio_1365_1_, 0, 0};
constexpr const ScaleEntry* scale_1365_[] = {&scale_1365_0_, &scale_1365_1_};
constexpr DefinitionEntry def_1365_{"DESH2", 0, 1, scale_1365_};
constexpr Ratio ratio_1366_0_[] = {{10, 8}};
constexpr ScaleEntry scale_1366_0_{"EMONT2", "", "", ratio_1366_0_, 0, 8};
constexpr Ratio ratio_1366_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1366_1_{"atomic", "", "", ratio_1366_1_, 0, 0};
constexpr const ScaleEntry* scale_1366_[] = {&scale_1366_0_, &scale_1366_1_};
constexpr DefinitionEntry def_1366_{"EMONT2", 0, 1, scale_1366_};
constexpr Ratio ratio_1367_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1367_0_{"KDAG2", "", "", ratio_1367_0_, 0, 18};
constexpr Ratio ratio_1367_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1367_1_{"atomic", "", "", ratio_1367_1_, 0, 0};
constexpr const ScaleEntry* scale_1367_[] = {&scale_1367_0_, &scale_1367_1_};
constexpr DefinitionEntry def_1367_{"KDAG2", 0, 1, scale_1367_};
constexpr Ratio ratio_1368_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1368_0_{"DYP2", "", "", ratio_1368_0_, 0, 18};
constexpr Ratio ratio_1368_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1368_1_{"atomic", "", "", ratio_1368_1_, 0, 0};
constexpr const ScaleEntry* scale_1368_[] = {&scale_1368_0_, &scale_1368_1_};
constexpr DefinitionEntry def_1368_{"DYP2", 0, 1, scale_1368_};
constexpr Ratio ratio_1369_0_[] = {{10, 24}};
constexpr ScaleEntry scale_1369_0_{"SPA2", "", "", ratio_1369_0_, 0, 24};
constexpr Ratio ratio_1369_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1369_1_{"atomic", "", "", ratio_1369_1_, 0, 0};
constexpr const ScaleEntry* scale_1369_[] = {&scale_1369_0_, &scale_1369_1_};
constexpr DefinitionEntry def_1369_{"SPA2", 0, 1, scale_1369_};
constexpr Ratio ratio_1370_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1370_0_{"STASH2", "", "", ratio_1370_0_, 0, 18};
constexpr Ratio ratio_1370_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1370_1_{"atomic", "", "", ratio_1370_1_, 0, 0};
constexpr const ScaleEntry* scale_1370_[] = {&scale_1370_0_, &scale_1370_1_};
constexpr DefinitionEntry def_1370_{"STASH2", 0, 1, scale_1370_};
constexpr Ratio ratio_1371_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1371_0_{"OCEAN2", "", "", ratio_1371_0_, 0, 18};
constexpr Ratio ratio_1371_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1371_1_{"atomic", "", "", ratio_1371_1_, 0, 0};
constexpr const ScaleEntry* scale_1371_[] = {&scale_1371_0_, &scale_1371_1_};
constexpr DefinitionEntry def_1371_{"OCEAN2", 0, 1, scale_1371_};
constexpr Ratio ratio_1372_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1372_0_{"ETHBN2", "", "", ratio_1372_0_, 0, 18};
constexpr Ratio ratio_1372_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1372_1_{"atomic", "", "", ratio_1372_1_, 0, 0};
constexpr const ScaleEntry* scale_1372_[] = {&scale_1372_0_, &scale_1372_1_};
constexpr DefinitionEntry def_1372_{"ETHBN2", 0, 1, scale_1372_};
constexpr Ratio ratio_1373_0_[] = {{10, 0}};
constexpr ScaleEntry scale_1373_0_{"MPS2", "", "", ratio_1373_0_, 0, 0};
constexpr const ScaleEntry* scale_1373_[] = {&scale_1373_0_};
constexpr DefinitionEntry def_1373_{"MPS2", 0, 0, scale_1373_};
constexpr Ratio ratio_1374_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1374_0_{"3XT2", "", "", ratio_1374_0_, 0, 18};
constexpr Ratio ratio_1374_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1374_1_{"atomic", "", "", ratio_1374_1_, 0, 0};
constexpr const ScaleEntry* scale_1374_[] = {&scale_1374_0_, &scale_1374_1_};
constexpr DefinitionEntry def_1374_{"3XT2", 0, 1, scale_1374_};
constexpr Ratio ratio_1375_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1375_0_{"YFP2", "", "", ratio_1375_0_, 0, 18};
constexpr Ratio ratio_1375_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1375_1_{"atomic", "", "", ratio_1375_1_, 0, 0};
constexpr const ScaleEntry* scale_1375_[] = {&scale_1375_0_, &scale_1375_1_};
constexpr DefinitionEntry def_1375_{"YFP2", 0, 1, scale_1375_};
constexpr Ratio ratio_1376_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1376_0_{"MORT2", "", "", ratio_1376_0_, 0, 18};
constexpr Ratio ratio_1376_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1376_1_{"atomic", "", "", ratio_1376_1_, 0, 0};
constexpr const ScaleEntry* scale_1376_[] = {&scale_1376_0_, &scale_1376_1_};
constexpr DefinitionEntry def_1376_{"MORT2", 0, 1, scale_1376_};
constexpr Ratio ratio_1377_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1377_0_{"FUSE2", "", "", ratio_1377_0_, 0, 18};
constexpr Ratio ratio_1377_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1377_1_{"atomic", "", "", ratio_1377_1_, 0, 0};
constexpr const ScaleEntry* scale_1377_[] = {&scale_1377_0_, &scale_1377_1_};
constexpr DefinitionEntry def_1377_{"FUSE2", 0, 1, scale_1377_};
constexpr Ratio ratio_1378_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1378_0_{"DX2", "", "", ratio_1378_0_, 0, 18};
constexpr Ratio ratio_1378_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1378_1_{"atomic", "", "", ratio_1378_1_, 0, 0};
constexpr const ScaleEntry* scale_1378_[] = {&scale_1378_0_, &scale_1378_1_};
constexpr DefinitionEntry def_1378_{"DX2", 0, 1, scale_1378_};
constexpr Ratio ratio_1379_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1379_0_{"TWOB2", "", "", ratio_1379_0_, 0, 18};
constexpr Ratio ratio_1379_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1379_1_{"atomic", "", "", ratio_1379_1_, 0, 0};
constexpr const ScaleEntry* scale_1379_[] = {&scale_1379_0_, &scale_1379_1_};
constexpr DefinitionEntry def_1379_{"TWOB2", 0, 1, scale_1379_};
constexpr Ratio ratio_1380_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1380_0_{"BMX2", "", "", ratio_1380_0_, 0, 18};
constexpr Ratio ratio_1380_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1380_1_{"atomic", "", "", ratio_1380_1_, 0, 0};
constexpr const ScaleEntry* scale_1380_[] = {&scale_1380_0_, &scale_1380_1_};
constexpr DefinitionEntry def_1380_{"BMX2", 0, 1, scale_1380_};
constexpr Ratio ratio_1381_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1381_0_{"ZAC2", "", "", ratio_1381_0_, 0, 18};
constexpr Ratio ratio_1381_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1381_1_{"atomic", "", "", ratio_1381_1_, 0, 0};
constexpr const ScaleEntry* scale_1381_[] = {&scale_1381_0_, &scale_1381_1_};
constexpr DefinitionEntry def_1381_{"ZAC2", 0, 1, scale_1381_};
constexpr Ratio ratio_1382_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1382_0_{"VLO2", "", "", ratio_1382_0_, 0, 18};
constexpr Ratio ratio_1382_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1382_1_{"atomic", "", "", ratio_1382_1_, 0, 0};
constexpr const ScaleEntry* scale_1382_[] = {&scale_1382_0_, &scale_1382_1_};
constexpr DefinitionEntry def_1382_{"VLO2", 0, 1, scale_1382_};
constexpr Ratio ratio_1383_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1383_0_{"PGU2", "", "", ratio_1383_0_, 0, 18};
constexpr Ratio ratio_1383_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1383_1_{"atomic", "", "", ratio_1383_1_, 0, 0};
constexpr const ScaleEntry* scale_1383_[] = {&scale_1383_0_, &scale_1383_1_};
constexpr DefinitionEntry def_1383_{"PGU2", 0, 1, scale_1383_};
constexpr Ratio ratio_1384_0_[] = {{10, 8}};
constexpr ScaleEntry scale_1384_0_{"TVT2", "", "", ratio_1384_0_, 0, 8};
constexpr Ratio ratio_1384_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1384_1_{"atomic", "", "", ratio_1384_1_, 0, 0};
constexpr const ScaleEntry* scale_1384_[] = {&scale_1384_0_, &scale_1384_1_};
constexpr DefinitionEntry def_1384_{"TVT2", 0, 1, scale_1384_};
constexpr Ratio ratio_1385_0_[] = {{10, 4}};
constexpr ScaleEntry scale_1385_0_{"FIRST2", "", "", ratio_1385_0_, 0, 4};
constexpr Ratio ratio_1385_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1385_1_{"atomic", "", "", ratio_1385_1_, 0, 0};
constexpr const ScaleEntry* scale_1385_[] = {&scale_1385_0_, &scale_1385_1_};
constexpr DefinitionEntry def_1385_{"FIRST2", 0, 1, scale_1385_};
constexpr Ratio ratio_1386_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1386_0_{"KSC2", "", "", ratio_1386_0_, 0, 18};
constexpr Ratio ratio_1386_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1386_1_{"atomic", "", "", ratio_1386_1_, 0, 0};
constexpr const ScaleEntry* scale_1386_[] = {&scale_1386_0_, &scale_1386_1_};
constexpr DefinitionEntry def_1386_{"KSC2", 0, 1, scale_1386_};
constexpr Ratio ratio_1387_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1387_0_{"STRONG2", "", "", ratio_1387_0_, 0, 18};
constexpr Ratio ratio_1387_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1387_1_{"atomic", "", "", ratio_1387_1_, 0, 0};
constexpr const ScaleEntry* scale_1387_[] = {&scale_1387_0_, &scale_1387_1_};
constexpr DefinitionEntry def_1387_{"STRONG2", 0, 1, scale_1387_};
constexpr Ratio ratio_1388_0_[] = {{10, 8}};
constexpr ScaleEntry scale_1388_0_{"UFC2", "", "", ratio_1388_0_, 0, 8};
constexpr Ratio ratio_1388_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1388_1_{"atomic", "", "", ratio_1388_1_, 0, 0};
constexpr const ScaleEntry* scale_1388_[] = {&scale_1388_0_, &scale_1388_1_};
constexpr DefinitionEntry def_1388_{"UFC2", 0, 1, scale_1388_};
constexpr Ratio ratio_1389_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1389_0_{"BANCA2", "", "", ratio_1389_0_, 0, 18};
constexpr Ratio ratio_1389_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1389_1_{"atomic", "", "", ratio_1389_1_, 0, 0};
constexpr const ScaleEntry* scale_1389_[] = {&scale_1389_0_, &scale_1389_1_};
constexpr DefinitionEntry def_1389_{"BANCA2", 0, 1, scale_1389_};
constexpr Ratio ratio_1390_0_[] = {{10, 2}};
constexpr ScaleEntry scale_1390_0_{"IDRT2", "", "", ratio_1390_0_, 0, 2};
constexpr Ratio ratio_1390_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1390_1_{"atomic", "", "", ratio_1390_1_, 0, 0};
constexpr const ScaleEntry* scale_1390_[] = {&scale_1390_0_, &scale_1390_1_};
constexpr DefinitionEntry def_1390_{"IDRT2", 0, 1, scale_1390_};
constexpr Ratio ratio_1391_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1391_0_{"POLY2", "", "", ratio_1391_0_, 0, 18};
constexpr Ratio ratio_1391_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1391_1_{"atomic", "", "", ratio_1391_1_, 0, 0};
constexpr const ScaleEntry* scale_1391_[] = {&scale_1391_0_, &scale_1391_1_};
constexpr DefinitionEntry def_1391_{"POLY2", 0, 1, scale_1391_};
constexpr Ratio ratio_1392_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1392_0_{"QSP2", "", "", ratio_1392_0_, 0, 18};
constexpr Ratio ratio_1392_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1392_1_{"atomic", "", "", ratio_1392_1_, 0, 0};
constexpr const ScaleEntry* scale_1392_[] = {&scale_1392_0_, &scale_1392_1_};
constexpr DefinitionEntry def_1392_{"QSP2", 0, 1, scale_1392_};
constexpr Ratio ratio_1393_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1393_0_{"SX2", "", "", ratio_1393_0_, 0, 18};
constexpr Ratio ratio_1393_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1393_1_{"atomic", "", "", ratio_1393_1_, 0, 0};
constexpr const ScaleEntry* scale_1393_[] = {&scale_1393_0_, &scale_1393_1_};
constexpr DefinitionEntry def_1393_{"SX2", 0, 1, scale_1393_};
constexpr Ratio ratio_1394_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1394_0_{"AC2", "", "", ratio_1394_0_, 0, 18};
constexpr Ratio ratio_1394_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1394_1_{"atomic", "", "", ratio_1394_1_, 0, 0};
constexpr const ScaleEntry* scale_1394_[] = {&scale_1394_0_, &scale_1394_1_};
constexpr DefinitionEntry def_1394_{"AC2", 0, 1, scale_1394_};
constexpr Ratio ratio_1395_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1395_0_{"USD3", "", "", ratio_1395_0_, 0, 18};
constexpr Ratio ratio_1395_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1395_1_{"atomic", "", "", ratio_1395_1_, 0, 0};
constexpr const ScaleEntry* scale_1395_[] = {&scale_1395_0_, &scale_1395_1_};
constexpr DefinitionEntry def_1395_{"USD3", 0, 1, scale_1395_};
constexpr Ratio ratio_1396_0_[] = {{10, 10}};
constexpr ScaleEntry scale_1396_0_{"XMM2", "", "", ratio_1396_0_, 0, 10};
constexpr Ratio ratio_1396_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1396_1_{"atomic", "", "", ratio_1396_1_, 0, 0};
constexpr const ScaleEntry* scale_1396_[] = {&scale_1396_0_, &scale_1396_1_};
constexpr DefinitionEntry def_1396_{"XMM2", 0, 1, scale_1396_};
constexpr Ratio ratio_1397_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1397_0_{"HUNT2", "", "", ratio_1397_0_, 0, 18};
constexpr Ratio ratio_1397_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1397_1_{"atomic", "", "", ratio_1397_1_, 0, 0};
constexpr const ScaleEntry* scale_1397_[] = {&scale_1397_0_, &scale_1397_1_};
constexpr DefinitionEntry def_1397_{"HUNT2", 0, 1, scale_1397_};
constexpr Ratio ratio_1398_0_[] = {{10, 8}};
constexpr ScaleEntry scale_1398_0_{"OIN2", "", "", ratio_1398_0_, 0, 8};
constexpr Ratio ratio_1398_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1398_1_{"atomic", "", "", ratio_1398_1_, 0, 0};
constexpr const ScaleEntry* scale_1398_[] = {&scale_1398_0_, &scale_1398_1_};
constexpr DefinitionEntry def_1398_{"OIN2", 0, 1, scale_1398_};
constexpr Ratio ratio_1399_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1399_0_{"HOT2", "", "", ratio_1399_0_, 0, 18};
constexpr Ratio ratio_1399_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1399_1_{"atomic", "", "", ratio_1399_1_, 0, 0};
constexpr const ScaleEntry* scale_1399_[] = {&scale_1399_0_, &scale_1399_1_};
constexpr DefinitionEntry def_1399_{"HOT2", 0, 1, scale_1399_};
constexpr Ratio ratio_1400_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1400_0_{"SPI2", "", "", ratio_1400_0_, 0, 18};
constexpr Ratio ratio_1400_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1400_1_{"atomic", "", "", ratio_1400_1_, 0, 0};
constexpr const ScaleEntry* scale_1400_[] = {&scale_1400_0_, &scale_1400_1_};
constexpr DefinitionEntry def_1400_{"SPI2", 0, 1, scale_1400_};
constexpr Ratio ratio_1401_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1401_0_{"XSP2", "", "", ratio_1401_0_, 0, 18};
constexpr Ratio ratio_1401_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1401_1_{"atomic", "", "", ratio_1401_1_, 0, 0};
constexpr const ScaleEntry* scale_1401_[] = {&scale_1401_0_, &scale_1401_1_};
constexpr DefinitionEntry def_1401_{"XSP2", 0, 1, scale_1401_};
constexpr Ratio ratio_1402_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1402_0_{"TCH2", "", "", ratio_1402_0_, 0, 18};
constexpr Ratio ratio_1402_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1402_1_{"atomic", "", "", ratio_1402_1_, 0, 0};
constexpr const ScaleEntry* scale_1402_[] = {&scale_1402_0_, &scale_1402_1_};
constexpr DefinitionEntry def_1402_{"TCH2", 0, 1, scale_1402_};
constexpr Ratio ratio_1403_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1403_0_{"MT3", "", "", ratio_1403_0_, 0, 18};
constexpr Ratio ratio_1403_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1403_1_{"atomic", "", "", ratio_1403_1_, 0, 0};
constexpr const ScaleEntry* scale_1403_[] = {&scale_1403_0_, &scale_1403_1_};
constexpr DefinitionEntry def_1403_{"MT3", 0, 1, scale_1403_};
constexpr Ratio ratio_1404_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1404_0_{"HY2", "", "", ratio_1404_0_, 0, 18};
constexpr Ratio ratio_1404_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1404_1_{"atomic", "", "", ratio_1404_1_, 0, 0};
constexpr const ScaleEntry* scale_1404_[] = {&scale_1404_0_, &scale_1404_1_};
constexpr DefinitionEntry def_1404_{"HY2", 0, 1, scale_1404_};
constexpr Ratio ratio_1405_0_[] = {{10, 2}};
constexpr ScaleEntry scale_1405_0_{"ECELL2", "", "", ratio_1405_0_, 0, 2};
constexpr Ratio ratio_1405_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1405_1_{"atomic", "", "", ratio_1405_1_, 0, 0};
constexpr const ScaleEntry* scale_1405_[] = {&scale_1405_0_, &scale_1405_1_};
constexpr DefinitionEntry def_1405_{"ECELL2", 0, 1, scale_1405_};
constexpr Ratio ratio_1406_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1406_0_{"DOGEFI2", "", "", ratio_1406_0_, 0, 18};
constexpr Ratio ratio_1406_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1406_1_{"atomic", "", "", ratio_1406_1_, 0, 0};
constexpr const ScaleEntry* scale_1406_[] = {&scale_1406_0_, &scale_1406_1_};
constexpr DefinitionEntry def_1406_{"DOGEFI2", 0, 1, scale_1406_};
constexpr Ratio ratio_1407_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1407_0_{"COR2", "", "", ratio_1407_0_, 0, 18};
constexpr Ratio ratio_1407_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1407_1_{"atomic", "", "", ratio_1407_1_, 0, 0};
constexpr const ScaleEntry* scale_1407_[] = {&scale_1407_0_, &scale_1407_1_};
constexpr DefinitionEntry def_1407_{"COR2", 0, 1, scale_1407_};
constexpr Ratio ratio_1408_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1408_0_{"DOGY2", "", "", ratio_1408_0_, 0, 18};
constexpr Ratio ratio_1408_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1408_1_{"atomic", "", "", ratio_1408_1_, 0, 0};
constexpr const ScaleEntry* scale_1408_[] = {&scale_1408_0_, &scale_1408_1_};
constexpr DefinitionEntry def_1408_{"DOGY2", 0, 1, scale_1408_};
constexpr Ratio ratio_1409_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1409_0_{"YSKF2", "", "", ratio_1409_0_, 0, 18};
constexpr Ratio ratio_1409_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1409_1_{"atomic", "", "", ratio_1409_1_, 0, 0};
constexpr const ScaleEntry* scale_1409_[] = {&scale_1409_0_, &scale_1409_1_};
constexpr DefinitionEntry def_1409_{"YSKF2", 0, 1, scale_1409_};
constexpr Ratio ratio_1410_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1410_0_{"MUST2", "", "", ratio_1410_0_, 0, 18};
constexpr Ratio ratio_1410_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1410_1_{"atomic", "", "", ratio_1410_1_, 0, 0};
constexpr const ScaleEntry* scale_1410_[] = {&scale_1410_0_, &scale_1410_1_};
constexpr DefinitionEntry def_1410_{"MUST2", 0, 1, scale_1410_};
constexpr Ratio ratio_1411_0_[] = {{10, 6}};
constexpr ScaleEntry scale_1411_0_{"DZAR2", "", "", ratio_1411_0_, 0, 6};
constexpr Ratio ratio_1411_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1411_1_{"atomic", "", "", ratio_1411_1_, 0, 0};
constexpr const ScaleEntry* scale_1411_[] = {&scale_1411_0_, &scale_1411_1_};
constexpr DefinitionEntry def_1411_{"DZAR2", 0, 1, scale_1411_};
constexpr Ratio ratio_1412_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1412_0_{"YFT3", "", "", ratio_1412_0_, 0, 18};
constexpr Ratio ratio_1412_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1412_1_{"atomic", "", "", ratio_1412_1_, 0, 0};
constexpr const ScaleEntry* scale_1412_[] = {&scale_1412_0_, &scale_1412_1_};
constexpr DefinitionEntry def_1412_{"YFT3", 0, 1, scale_1412_};
constexpr Ratio ratio_1413_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1413_0_{"PUNK2", "", "", ratio_1413_0_, 0, 18};
constexpr Ratio ratio_1413_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1413_1_{"atomic", "", "", ratio_1413_1_, 0, 0};
constexpr const ScaleEntry* scale_1413_[] = {&scale_1413_0_, &scale_1413_1_};
constexpr DefinitionEntry def_1413_{"PUNK2", 0, 1, scale_1413_};
constexpr Ratio ratio_1414_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1414_0_{"DOKI2", "", "", ratio_1414_0_, 0, 18};
constexpr Ratio ratio_1414_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1414_1_{"atomic", "", "", ratio_1414_1_, 0, 0};
constexpr const ScaleEntry* scale_1414_[] = {&scale_1414_0_, &scale_1414_1_};
constexpr DefinitionEntry def_1414_{"DOKI2", 0, 1, scale_1414_};
constexpr Ratio ratio_1415_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1415_0_{"ZAI2", "", "", ratio_1415_0_, 0, 18};
constexpr Ratio ratio_1415_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1415_1_{"atomic", "", "", ratio_1415_1_, 0, 0};
constexpr const ScaleEntry* scale_1415_[] = {&scale_1415_0_, &scale_1415_1_};
constexpr DefinitionEntry def_1415_{"ZAI2", 0, 1, scale_1415_};
constexpr Ratio ratio_1416_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1416_0_{"FAM2", "", "", ratio_1416_0_, 0, 18};
constexpr Ratio ratio_1416_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1416_1_{"atomic", "", "", ratio_1416_1_, 0, 0};
constexpr const ScaleEntry* scale_1416_[] = {&scale_1416_0_, &scale_1416_1_};
constexpr DefinitionEntry def_1416_{"FAM2", 0, 1, scale_1416_};
constexpr Ratio ratio_1417_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1417_0_{"ROPE2", "", "", ratio_1417_0_, 0, 18};
constexpr Ratio ratio_1417_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1417_1_{"atomic", "", "", ratio_1417_1_, 0, 0};
constexpr const ScaleEntry* scale_1417_[] = {&scale_1417_0_, &scale_1417_1_};
constexpr DefinitionEntry def_1417_{"ROPE2", 0, 1, scale_1417_};
constexpr Ratio ratio_1418_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1418_0_{"DANDY2", "", "", ratio_1418_0_, 0, 18};
constexpr Ratio ratio_1418_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1418_1_{"atomic", "", "", ratio_1418_1_, 0, 0};
constexpr const ScaleEntry* scale_1418_[] = {&scale_1418_0_, &scale_1418_1_};
constexpr DefinitionEntry def_1418_{"DANDY2", 0, 1, scale_1418_};
constexpr Ratio ratio_1419_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1419_0_{"NCT2", "", "", ratio_1419_0_, 0, 18};
constexpr Ratio ratio_1419_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1419_1_{"atomic", "", "", ratio_1419_1_, 0, 0};
constexpr const ScaleEntry* scale_1419_[] = {&scale_1419_0_, &scale_1419_1_};
constexpr DefinitionEntry def_1419_{"NCT2", 0, 1, scale_1419_};
constexpr Ratio ratio_1420_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1420_0_{"UNIFI3", "", "", ratio_1420_0_, 0, 18};
constexpr Ratio ratio_1420_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1420_1_{"atomic", "", "", ratio_1420_1_, 0, 0};
constexpr const ScaleEntry* scale_1420_[] = {&scale_1420_0_, &scale_1420_1_};
constexpr DefinitionEntry def_1420_{"UNIFI3", 0, 1, scale_1420_};
constexpr Ratio ratio_1421_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1421_0_{"UNISTAKE2", "", "", ratio_1421_0_, 0, 18};
constexpr Ratio ratio_1421_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1421_1_{"atomic", "", "", ratio_1421_1_, 0, 0};
constexpr const ScaleEntry* scale_1421_[] = {&scale_1421_0_, &scale_1421_1_};
constexpr DefinitionEntry def_1421_{"UNISTAKE2", 0, 1, scale_1421_};
constexpr Ratio ratio_1422_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1422_0_{"KTON2", "", "", ratio_1422_0_, 0, 18};
constexpr Ratio ratio_1422_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1422_1_{"atomic", "", "", ratio_1422_1_, 0, 0};
constexpr const ScaleEntry* scale_1422_[] = {&scale_1422_0_, &scale_1422_1_};
constexpr DefinitionEntry def_1422_{"KTON2", 0, 1, scale_1422_};
constexpr Ratio ratio_1423_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1423_0_{"TTT2", "", "", ratio_1423_0_, 0, 18};
constexpr Ratio ratio_1423_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1423_1_{"atomic", "", "", ratio_1423_1_, 0, 0};
constexpr const ScaleEntry* scale_1423_[] = {&scale_1423_0_, &scale_1423_1_};
constexpr DefinitionEntry def_1423_{"TTT2", 0, 1, scale_1423_};
constexpr Ratio ratio_1424_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1424_0_{"TAD2", "", "", ratio_1424_0_, 0, 18};
constexpr Ratio ratio_1424_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1424_1_{"atomic", "", "", ratio_1424_1_, 0, 0};
constexpr const ScaleEntry* scale_1424_[] = {&scale_1424_0_, &scale_1424_1_};
constexpr DefinitionEntry def_1424_{"TAD2", 0, 1, scale_1424_};
constexpr Ratio ratio_1425_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1425_0_{"BITT2", "", "", ratio_1425_0_, 0, 18};
constexpr Ratio ratio_1425_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1425_1_{"atomic", "", "", ratio_1425_1_, 0, 0};
constexpr const ScaleEntry* scale_1425_[] = {&scale_1425_0_, &scale_1425_1_};
constexpr DefinitionEntry def_1425_{"BITT2", 0, 1, scale_1425_};
constexpr Ratio ratio_1426_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1426_0_{"FEVR2", "", "", ratio_1426_0_, 0, 18};
constexpr Ratio ratio_1426_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1426_1_{"atomic", "", "", ratio_1426_1_, 0, 0};
constexpr const ScaleEntry* scale_1426_[] = {&scale_1426_0_, &scale_1426_1_};
constexpr DefinitionEntry def_1426_{"FEVR2", 0, 1, scale_1426_};
constexpr Ratio ratio_1427_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1427_0_{"FARM2", "", "", ratio_1427_0_, 0, 18};
constexpr Ratio ratio_1427_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1427_1_{"atomic", "", "", ratio_1427_1_, 0, 0};
constexpr const ScaleEntry* scale_1427_[] = {&scale_1427_0_, &scale_1427_1_};
constexpr DefinitionEntry def_1427_{"FARM2", 0, 1, scale_1427_};
constexpr Ratio ratio_1428_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1428_0_{"ESWA2", "", "", ratio_1428_0_, 0, 18};
constexpr Ratio ratio_1428_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1428_1_{"atomic", "", "", ratio_1428_1_, 0, 0};
constexpr const ScaleEntry* scale_1428_[] = {&scale_1428_0_, &scale_1428_1_};
constexpr DefinitionEntry def_1428_{"ESWA2", 0, 1, scale_1428_};
constexpr Ratio ratio_1429_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1429_0_{"CRAFT2", "", "", ratio_1429_0_, 0, 18};
constexpr Ratio ratio_1429_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1429_1_{"atomic", "", "", ratio_1429_1_, 0, 0};
constexpr const ScaleEntry* scale_1429_[] = {&scale_1429_0_, &scale_1429_1_};
constexpr DefinitionEntry def_1429_{"CRAFT2", 0, 1, scale_1429_};
constexpr Ratio ratio_1430_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1430_0_{"WCRES2", "", "", ratio_1430_0_, 0, 18};
constexpr Ratio ratio_1430_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1430_1_{"atomic", "", "", ratio_1430_1_, 0, 0};
constexpr const ScaleEntry* scale_1430_[] = {&scale_1430_0_, &scale_1430_1_};
constexpr DefinitionEntry def_1430_{"WCRES2", 0, 1, scale_1430_};
constexpr Ratio ratio_1431_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1431_0_{"DEPAY2", "", "", ratio_1431_0_, 0, 18};
constexpr Ratio ratio_1431_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1431_1_{"atomic", "", "", ratio_1431_1_, 0, 0};
constexpr const ScaleEntry* scale_1431_[] = {&scale_1431_0_, &scale_1431_1_};
constexpr DefinitionEntry def_1431_{"DEPAY2", 0, 1, scale_1431_};
constexpr Ratio ratio_1432_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1432_0_{"WG2", "", "", ratio_1432_0_, 0, 18};
constexpr Ratio ratio_1432_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1432_1_{"atomic", "", "", ratio_1432_1_, 0, 0};
constexpr const ScaleEntry* scale_1432_[] = {&scale_1432_0_, &scale_1432_1_};
constexpr DefinitionEntry def_1432_{"WG2", 0, 1, scale_1432_};
constexpr Ratio ratio_1433_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1433_0_{"CLOUT2", "", "", ratio_1433_0_, 0, 18};
constexpr Ratio ratio_1433_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1433_1_{"atomic", "", "", ratio_1433_1_, 0, 0};
constexpr const ScaleEntry* scale_1433_[] = {&scale_1433_0_, &scale_1433_1_};
constexpr DefinitionEntry def_1433_{"CLOUT2", 0, 1, scale_1433_};
constexpr Ratio ratio_1434_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1434_0_{"ANT2", "", "", ratio_1434_0_, 0, 18};
constexpr Ratio ratio_1434_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1434_1_{"atomic", "", "", ratio_1434_1_, 0, 0};
constexpr const ScaleEntry* scale_1434_[] = {&scale_1434_0_, &scale_1434_1_};
constexpr DefinitionEntry def_1434_{"ANT2", 0, 1, scale_1434_};
constexpr Ratio ratio_1435_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1435_0_{"DUCATO2", "", "", ratio_1435_0_, 0, 18};
constexpr Ratio ratio_1435_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1435_1_{"atomic", "", "", ratio_1435_1_, 0, 0};
constexpr const ScaleEntry* scale_1435_[] = {&scale_1435_0_, &scale_1435_1_};
constexpr DefinitionEntry def_1435_{"DUCATO2", 0, 1, scale_1435_};
constexpr Ratio ratio_1436_0_[] = {{10, 0}};
constexpr ScaleEntry scale_1436_0_{"DRC2", "", "", ratio_1436_0_, 0, 0};
constexpr const ScaleEntry* scale_1436_[] = {&scale_1436_0_};
constexpr DefinitionEntry def_1436_{"DRC2", 0, 0, scale_1436_};
constexpr Ratio ratio_1437_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1437_0_{"NPXS2", "", "", ratio_1437_0_, 0, 18};
constexpr Ratio ratio_1437_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1437_1_{"atomic", "", "", ratio_1437_1_, 0, 0};
constexpr const ScaleEntry* scale_1437_[] = {&scale_1437_0_, &scale_1437_1_};
constexpr DefinitionEntry def_1437_{"NPXS2", 0, 1, scale_1437_};
constexpr Ratio ratio_1438_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1438_0_{"DFK2", "", "", ratio_1438_0_, 0, 18};
constexpr Ratio ratio_1438_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1438_1_{"atomic", "", "", ratio_1438_1_, 0, 0};
constexpr const ScaleEntry* scale_1438_[] = {&scale_1438_0_, &scale_1438_1_};
constexpr DefinitionEntry def_1438_{"DFK2", 0, 1, scale_1438_};
constexpr Ratio ratio_1439_0_[] = {{10, 4}};
constexpr ScaleEntry scale_1439_0_{"SWAGG2", "", "", ratio_1439_0_, 0, 4};
constexpr Ratio ratio_1439_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1439_1_{"atomic", "", "", ratio_1439_1_, 0, 0};
constexpr const ScaleEntry* scale_1439_[] = {&scale_1439_0_, &scale_1439_1_};
constexpr DefinitionEntry def_1439_{"SWAGG2", 0, 1, scale_1439_};
constexpr Ratio ratio_1440_0_[] = {{10, 9}};
constexpr ScaleEntry scale_1440_0_{"RFI2", "", "", ratio_1440_0_, 0, 9};
constexpr Ratio ratio_1440_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1440_1_{"atomic", "", "", ratio_1440_1_, 0, 0};
constexpr const ScaleEntry* scale_1440_[] = {&scale_1440_0_, &scale_1440_1_};
constexpr DefinitionEntry def_1440_{"RFI2", 0, 1, scale_1440_};
constexpr Ratio ratio_1441_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1441_0_{"YFII2", "", "", ratio_1441_0_, 0, 18};
constexpr Ratio ratio_1441_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1441_1_{"atomic", "", "", ratio_1441_1_, 0, 0};
constexpr const ScaleEntry* scale_1441_[] = {&scale_1441_0_, &scale_1441_1_};
constexpr DefinitionEntry def_1441_{"YFII2", 0, 1, scale_1441_};
constexpr Ratio ratio_1442_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1442_0_{"DXD2", "", "", ratio_1442_0_, 0, 18};
constexpr Ratio ratio_1442_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1442_1_{"atomic", "", "", ratio_1442_1_, 0, 0};
constexpr const ScaleEntry* scale_1442_[] = {&scale_1442_0_, &scale_1442_1_};
constexpr DefinitionEntry def_1442_{"DXD2", 0, 1, scale_1442_};
constexpr Ratio ratio_1443_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1443_0_{"RFOX2", "", "", ratio_1443_0_, 0, 18};
constexpr Ratio ratio_1443_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1443_1_{"atomic", "", "", ratio_1443_1_, 0, 0};
constexpr const ScaleEntry* scale_1443_[] = {&scale_1443_0_, &scale_1443_1_};
constexpr DefinitionEntry def_1443_{"RFOX2", 0, 1, scale_1443_};
constexpr Ratio ratio_1444_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1444_0_{"ALPHA2", "", "", ratio_1444_0_, 0, 18};
constexpr Ratio ratio_1444_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1444_1_{"atomic", "", "", ratio_1444_1_, 0, 0};
constexpr const ScaleEntry* scale_1444_[] = {&scale_1444_0_, &scale_1444_1_};
constexpr DefinitionEntry def_1444_{"ALPHA2", 0, 1, scale_1444_};
constexpr Ratio ratio_1445_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1445_0_{"PRQBOOST2", "", "", ratio_1445_0_, 0, 18};
constexpr Ratio ratio_1445_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1445_1_{"atomic", "", "", ratio_1445_1_, 0, 0};
constexpr const ScaleEntry* scale_1445_[] = {&scale_1445_0_, &scale_1445_1_};
constexpr DefinitionEntry def_1445_{"PRQBOOST2", 0, 1, scale_1445_};
constexpr Ratio ratio_1446_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1446_0_{"MM2", "", "", ratio_1446_0_, 0, 18};
constexpr Ratio ratio_1446_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1446_1_{"atomic", "", "", ratio_1446_1_, 0, 0};
constexpr const ScaleEntry* scale_1446_[] = {&scale_1446_0_, &scale_1446_1_};
constexpr DefinitionEntry def_1446_{"MM2", 0, 1, scale_1446_};
constexpr Ratio ratio_1447_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1447_0_{"SXRP2", "", "", ratio_1447_0_, 0, 18};
constexpr Ratio ratio_1447_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1447_1_{"atomic", "", "", ratio_1447_1_, 0, 0};
constexpr const ScaleEntry* scale_1447_[] = {&scale_1447_0_, &scale_1447_1_};
constexpr DefinitionEntry def_1447_{"SXRP2", 0, 1, scale_1447_};
constexpr Ratio ratio_1448_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1448_0_{"TWA2", "", "", ratio_1448_0_, 0, 18};
constexpr Ratio ratio_1448_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1448_1_{"atomic", "", "", ratio_1448_1_, 0, 0};
constexpr const ScaleEntry* scale_1448_[] = {&scale_1448_0_, &scale_1448_1_};
constexpr DefinitionEntry def_1448_{"TWA2", 0, 1, scale_1448_};
constexpr Ratio ratio_1449_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1449_0_{"BSE2", "", "", ratio_1449_0_, 0, 18};
constexpr Ratio ratio_1449_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1449_1_{"atomic", "", "", ratio_1449_1_, 0, 0};
constexpr const ScaleEntry* scale_1449_[] = {&scale_1449_0_, &scale_1449_1_};
constexpr DefinitionEntry def_1449_{"BSE2", 0, 1, scale_1449_};
constexpr Ratio ratio_1450_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1450_0_{"ROOBEE2", "", "", ratio_1450_0_, 0, 18};
constexpr Ratio ratio_1450_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1450_1_{"atomic", "", "", ratio_1450_1_, 0, 0};
constexpr const ScaleEntry* scale_1450_[] = {&scale_1450_0_, &scale_1450_1_};
constexpr DefinitionEntry def_1450_{"ROOBEE2", 0, 1, scale_1450_};
constexpr Ratio ratio_1451_0_[] = {{10, 8}};
constexpr ScaleEntry scale_1451_0_{"LTX2", "", "", ratio_1451_0_, 0, 8};
constexpr Ratio ratio_1451_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1451_1_{"atomic", "", "", ratio_1451_1_, 0, 0};
constexpr const ScaleEntry* scale_1451_[] = {&scale_1451_0_, &scale_1451_1_};
constexpr DefinitionEntry def_1451_{"LTX2", 0, 1, scale_1451_};
constexpr Ratio ratio_1452_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1452_0_{"COKE2", "", "", ratio_1452_0_, 0, 18};
constexpr Ratio ratio_1452_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1452_1_{"atomic", "", "", ratio_1452_1_, 0, 0};
constexpr const ScaleEntry* scale_1452_[] = {&scale_1452_0_, &scale_1452_1_};
constexpr DefinitionEntry def_1452_{"COKE2", 0, 1, scale_1452_};
constexpr Ratio ratio_1453_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1453_0_{"MTA2", "", "", ratio_1453_0_, 0, 18};
constexpr Ratio ratio_1453_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1453_1_{"atomic", "", "", ratio_1453_1_, 0, 0};
constexpr const ScaleEntry* scale_1453_[] = {&scale_1453_0_, &scale_1453_1_};
constexpr DefinitionEntry def_1453_{"MTA2", 0, 1, scale_1453_};
constexpr Ratio ratio_1454_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1454_0_{"MET2", "", "", ratio_1454_0_, 0, 18};
constexpr Ratio ratio_1454_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1454_1_{"atomic", "", "", ratio_1454_1_, 0, 0};
constexpr const ScaleEntry* scale_1454_[] = {&scale_1454_0_, &scale_1454_1_};
constexpr DefinitionEntry def_1454_{"MET2", 0, 1, scale_1454_};
constexpr Ratio ratio_1455_0_[] = {{10, 8}};
constexpr ScaleEntry scale_1455_0_{"SENT2", "", "", ratio_1455_0_, 0, 8};
constexpr Ratio ratio_1455_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1455_1_{"atomic", "", "", ratio_1455_1_, 0, 0};
constexpr const ScaleEntry* scale_1455_[] = {&scale_1455_0_, &scale_1455_1_};
constexpr DefinitionEntry def_1455_{"SENT2", 0, 1, scale_1455_};
constexpr Ratio ratio_1456_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1456_0_{"CORN3", "", "", ratio_1456_0_, 0, 18};
constexpr Ratio ratio_1456_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1456_1_{"atomic", "", "", ratio_1456_1_, 0, 0};
constexpr const ScaleEntry* scale_1456_[] = {&scale_1456_0_, &scale_1456_1_};
constexpr DefinitionEntry def_1456_{"CORN3", 0, 1, scale_1456_};
constexpr Ratio ratio_1457_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1457_0_{"WETH2", "", "", ratio_1457_0_, 0, 18};
constexpr Ratio ratio_1457_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1457_1_{"atomic", "", "", ratio_1457_1_, 0, 0};
constexpr const ScaleEntry* scale_1457_[] = {&scale_1457_0_, &scale_1457_1_};
constexpr DefinitionEntry def_1457_{"WETH2", 0, 1, scale_1457_};
constexpr Ratio ratio_1458_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1458_0_{"EQMT2", "", "", ratio_1458_0_, 0, 18};
constexpr Ratio ratio_1458_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1458_1_{"atomic", "", "", ratio_1458_1_, 0, 0};
constexpr const ScaleEntry* scale_1458_[] = {&scale_1458_0_, &scale_1458_1_};
constexpr DefinitionEntry def_1458_{"EQMT2", 0, 1, scale_1458_};
constexpr Ratio ratio_1459_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1459_0_{"SPORE2", "", "", ratio_1459_0_, 0, 18};
constexpr Ratio ratio_1459_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1459_1_{"atomic", "", "", ratio_1459_1_, 0, 0};
constexpr const ScaleEntry* scale_1459_[] = {&scale_1459_0_, &scale_1459_1_};
constexpr DefinitionEntry def_1459_{"SPORE2", 0, 1, scale_1459_};
constexpr Ratio ratio_1460_0_[] = {{10, 6}};
constexpr ScaleEntry scale_1460_0_{"USDS2", "", "", ratio_1460_0_, 0, 6};
constexpr Ratio ratio_1460_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1460_1_{"atomic", "", "", ratio_1460_1_, 0, 0};
constexpr const ScaleEntry* scale_1460_[] = {&scale_1460_0_, &scale_1460_1_};
constexpr DefinitionEntry def_1460_{"USDS2", 0, 1, scale_1460_};
constexpr Ratio ratio_1461_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1461_0_{"MCH2", "", "", ratio_1461_0_, 0, 18};
constexpr Ratio ratio_1461_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1461_1_{"atomic", "", "", ratio_1461_1_, 0, 0};
constexpr const ScaleEntry* scale_1461_[] = {&scale_1461_0_, &scale_1461_1_};
constexpr DefinitionEntry def_1461_{"MCH2", 0, 1, scale_1461_};
constexpr Ratio ratio_1462_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1462_0_{"LOOM2", "", "", ratio_1462_0_, 0, 18};
constexpr Ratio ratio_1462_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1462_1_{"atomic", "", "", ratio_1462_1_, 0, 0};
constexpr const ScaleEntry* scale_1462_[] = {&scale_1462_0_, &scale_1462_1_};
constexpr DefinitionEntry def_1462_{"LOOM2", 0, 1, scale_1462_};
constexpr Ratio ratio_1463_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1463_0_{"RBC2", "", "", ratio_1463_0_, 0, 18};
constexpr Ratio ratio_1463_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1463_1_{"atomic", "", "", ratio_1463_1_, 0, 0};
constexpr const ScaleEntry* scale_1463_[] = {&scale_1463_0_, &scale_1463_1_};
constexpr DefinitionEntry def_1463_{"RBC2", 0, 1, scale_1463_};
constexpr Ratio ratio_1464_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1464_0_{"YFIX2", "", "", ratio_1464_0_, 0, 18};
constexpr Ratio ratio_1464_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1464_1_{"atomic", "", "", ratio_1464_1_, 0, 0};
constexpr const ScaleEntry* scale_1464_[] = {&scale_1464_0_, &scale_1464_1_};
constexpr DefinitionEntry def_1464_{"YFIX2", 0, 1, scale_1464_};
constexpr Ratio ratio_1465_0_[] = {{10, 6}};
constexpr ScaleEntry scale_1465_0_{"TIME3", "", "", ratio_1465_0_, 0, 6};
constexpr Ratio ratio_1465_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1465_1_{"atomic", "", "", ratio_1465_1_, 0, 0};
constexpr const ScaleEntry* scale_1465_[] = {&scale_1465_0_, &scale_1465_1_};
constexpr DefinitionEntry def_1465_{"TIME3", 0, 1, scale_1465_};
constexpr Ratio ratio_1466_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1466_0_{"UTU2", "", "", ratio_1466_0_, 0, 18};
constexpr Ratio ratio_1466_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1466_1_{"atomic", "", "", ratio_1466_1_, 0, 0};
constexpr const ScaleEntry* scale_1466_[] = {&scale_1466_0_, &scale_1466_1_};
constexpr DefinitionEntry def_1466_{"UTU2", 0, 1, scale_1466_};
constexpr Ratio ratio_1467_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1467_0_{"UNDG2", "", "", ratio_1467_0_, 0, 18};
constexpr Ratio ratio_1467_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1467_1_{"atomic", "", "", ratio_1467_1_, 0, 0};
constexpr const ScaleEntry* scale_1467_[] = {&scale_1467_0_, &scale_1467_1_};
constexpr DefinitionEntry def_1467_{"UNDG2", 0, 1, scale_1467_};
constexpr Ratio ratio_1468_0_[] = {{10, 8}};
constexpr ScaleEntry scale_1468_0_{"UETL2", "", "", ratio_1468_0_, 0, 8};
constexpr Ratio ratio_1468_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1468_1_{"atomic", "", "", ratio_1468_1_, 0, 0};
constexpr const ScaleEntry* scale_1468_[] = {&scale_1468_0_, &scale_1468_1_};
constexpr DefinitionEntry def_1468_{"UETL2", 0, 1, scale_1468_};
constexpr Ratio ratio_1469_0_[] = {{10, 9}};
constexpr ScaleEntry scale_1469_0_{"TNI2", "", "", ratio_1469_0_, 0, 9};
constexpr Ratio ratio_1469_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1469_1_{"atomic", "", "", ratio_1469_1_, 0, 0};
constexpr const ScaleEntry* scale_1469_[] = {&scale_1469_0_, &scale_1469_1_};
constexpr DefinitionEntry def_1469_{"TNI2", 0, 1, scale_1469_};
constexpr Ratio ratio_1470_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1470_0_{"JNT2", "", "", ratio_1470_0_, 0, 18};
constexpr Ratio ratio_1470_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1470_1_{"atomic", "", "", ratio_1470_1_, 0, 0};
constexpr const ScaleEntry* scale_1470_[] = {&scale_1470_0_, &scale_1470_1_};
constexpr DefinitionEntry def_1470_{"JNT2", 0, 1, scale_1470_};
constexpr Ratio ratio_1471_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1471_0_{"SFI2", "", "", ratio_1471_0_, 0, 18};
constexpr Ratio ratio_1471_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1471_1_{"atomic", "", "", ratio_1471_1_, 0, 0};
constexpr const ScaleEntry* scale_1471_[] = {&scale_1471_0_, &scale_1471_1_};
constexpr DefinitionEntry def_1471_{"SFI2", 0, 1, scale_1471_};
constexpr Ratio ratio_1472_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1472_0_{"ALINK2", "", "", ratio_1472_0_, 0, 18};
constexpr Ratio ratio_1472_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1472_1_{"atomic", "", "", ratio_1472_1_, 0, 0};
constexpr const ScaleEntry* scale_1472_[] = {&scale_1472_0_, &scale_1472_1_};
constexpr DefinitionEntry def_1472_{"ALINK2", 0, 1, scale_1472_};
constexpr Ratio ratio_1473_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1473_0_{"EBASE2", "", "", ratio_1473_0_, 0, 18};
constexpr Ratio ratio_1473_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1473_1_{"atomic", "", "", ratio_1473_1_, 0, 0};
constexpr const ScaleEntry* scale_1473_[] = {&scale_1473_0_, &scale_1473_1_};
constexpr DefinitionEntry def_1473_{"EBASE2", 0, 1, scale_1473_};
constexpr Ratio ratio_1474_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1474_0_{"CLT2", "", "", ratio_1474_0_, 0, 18};
constexpr Ratio ratio_1474_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1474_1_{"atomic", "", "", ratio_1474_1_, 0, 0};
constexpr const ScaleEntry* scale_1474_[] = {&scale_1474_0_, &scale_1474_1_};
constexpr DefinitionEntry def_1474_{"CLT2", 0, 1, scale_1474_};
constexpr Ratio ratio_1475_0_[] = {{10, 8}};
constexpr ScaleEntry scale_1475_0_{"BIGO2", "", "", ratio_1475_0_, 0, 8};
constexpr Ratio ratio_1475_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1475_1_{"atomic", "", "", ratio_1475_1_, 0, 0};
constexpr const ScaleEntry* scale_1475_[] = {&scale_1475_0_, &scale_1475_1_};
constexpr DefinitionEntry def_1475_{"BIGO2", 0, 1, scale_1475_};
constexpr Ratio ratio_1476_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1476_0_{"ENB2", "", "", ratio_1476_0_, 0, 18};
constexpr Ratio ratio_1476_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1476_1_{"atomic", "", "", ratio_1476_1_, 0, 0};
constexpr const ScaleEntry* scale_1476_[] = {&scale_1476_0_, &scale_1476_1_};
constexpr DefinitionEntry def_1476_{"ENB2", 0, 1, scale_1476_};
constexpr Ratio ratio_1477_0_[] = {{10, 4}};
constexpr ScaleEntry scale_1477_0_{"BETTER2", "", "", ratio_1477_0_, 0, 4};
constexpr Ratio ratio_1477_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1477_1_{"atomic", "", "", ratio_1477_1_, 0, 0};
constexpr const ScaleEntry* scale_1477_[] = {&scale_1477_0_, &scale_1477_1_};
constexpr DefinitionEntry def_1477_{"BETTER2", 0, 1, scale_1477_};
constexpr Ratio ratio_1478_0_[] = {{10, 16}};
constexpr ScaleEntry scale_1478_0_{"T1C2", "", "", ratio_1478_0_, 0, 16};
constexpr Ratio ratio_1478_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1478_1_{"atomic", "", "", ratio_1478_1_, 0, 0};
constexpr const ScaleEntry* scale_1478_[] = {&scale_1478_0_, &scale_1478_1_};
constexpr DefinitionEntry def_1478_{"T1C2", 0, 1, scale_1478_};
constexpr Ratio ratio_1479_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1479_0_{"STA2", "", "", ratio_1479_0_, 0, 18};
constexpr Ratio ratio_1479_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1479_1_{"atomic", "", "", ratio_1479_1_, 0, 0};
constexpr const ScaleEntry* scale_1479_[] = {&scale_1479_0_, &scale_1479_1_};
constexpr DefinitionEntry def_1479_{"STA2", 0, 1, scale_1479_};
constexpr Ratio ratio_1480_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1480_0_{"BAS2", "", "", ratio_1480_0_, 0, 18};
constexpr Ratio ratio_1480_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1480_1_{"atomic", "", "", ratio_1480_1_, 0, 0};
constexpr const ScaleEntry* scale_1480_[] = {&scale_1480_0_, &scale_1480_1_};
constexpr DefinitionEntry def_1480_{"BAS2", 0, 1, scale_1480_};
constexpr Ratio ratio_1481_0_[] = {{10, 8}};
constexpr ScaleEntry scale_1481_0_{"INXT2", "", "", ratio_1481_0_, 0, 8};
constexpr Ratio ratio_1481_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1481_1_{"atomic", "", "", ratio_1481_1_, 0, 0};
constexpr const ScaleEntry* scale_1481_[] = {&scale_1481_0_, &scale_1481_1_};
constexpr DefinitionEntry def_1481_{"INXT2", 0, 1, scale_1481_};
constexpr Ratio ratio_1482_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1482_0_{"MVL2", "", "", ratio_1482_0_, 0, 18};
constexpr Ratio ratio_1482_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1482_1_{"atomic", "", "", ratio_1482_1_, 0, 0};
constexpr const ScaleEntry* scale_1482_[] = {&scale_1482_0_, &scale_1482_1_};
constexpr DefinitionEntry def_1482_{"MVL2", 0, 1, scale_1482_};
constexpr Ratio ratio_1483_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1483_0_{"FOL2", "", "", ratio_1483_0_, 0, 18};
constexpr Ratio ratio_1483_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1483_1_{"atomic", "", "", ratio_1483_1_, 0, 0};
constexpr const ScaleEntry* scale_1483_[] = {&scale_1483_0_, &scale_1483_1_};
constexpr DefinitionEntry def_1483_{"FOL2", 0, 1, scale_1483_};
constexpr Ratio ratio_1484_0_[] = {{10, 8}};
constexpr ScaleEntry scale_1484_0_{"LOAD2", "", "", ratio_1484_0_, 0, 8};
constexpr Ratio ratio_1484_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1484_1_{"atomic", "", "", ratio_1484_1_, 0, 0};
constexpr const ScaleEntry* scale_1484_[] = {&scale_1484_0_, &scale_1484_1_};
constexpr DefinitionEntry def_1484_{"LOAD2", 0, 1, scale_1484_};
constexpr Ratio ratio_1485_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1485_0_{"CUB2", "", "", ratio_1485_0_, 0, 18};
constexpr Ratio ratio_1485_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1485_1_{"atomic", "", "", ratio_1485_1_, 0, 0};
constexpr const ScaleEntry* scale_1485_[] = {&scale_1485_0_, &scale_1485_1_};
constexpr DefinitionEntry def_1485_{"CUB2", 0, 1, scale_1485_};
constexpr Ratio ratio_1486_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1486_0_{"KP4R2", "", "", ratio_1486_0_, 0, 18};
constexpr Ratio ratio_1486_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1486_1_{"atomic", "", "", ratio_1486_1_, 0, 0};
constexpr const ScaleEntry* scale_1486_[] = {&scale_1486_0_, &scale_1486_1_};
constexpr DefinitionEntry def_1486_{"KP4R2", 0, 1, scale_1486_};
constexpr Ratio ratio_1487_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1487_0_{"RAK2", "", "", ratio_1487_0_, 0, 18};
constexpr Ratio ratio_1487_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1487_1_{"atomic", "", "", ratio_1487_1_, 0, 0};
constexpr const ScaleEntry* scale_1487_[] = {&scale_1487_0_, &scale_1487_1_};
constexpr DefinitionEntry def_1487_{"RAK2", 0, 1, scale_1487_};
constexpr Ratio ratio_1488_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1488_0_{"PBTC35A2", "", "", ratio_1488_0_, 0, 18};
constexpr Ratio ratio_1488_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1488_1_{"atomic", "", "", ratio_1488_1_, 0, 0};
constexpr const ScaleEntry* scale_1488_[] = {&scale_1488_0_, &scale_1488_1_};
constexpr DefinitionEntry def_1488_{"PBTC35A2", 0, 1, scale_1488_};
constexpr Ratio ratio_1489_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1489_0_{"LYXE2", "", "", ratio_1489_0_, 0, 18};
constexpr Ratio ratio_1489_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1489_1_{"atomic", "", "", ratio_1489_1_, 0, 0};
constexpr const ScaleEntry* scale_1489_[] = {&scale_1489_0_, &scale_1489_1_};
constexpr DefinitionEntry def_1489_{"LYXE2", 0, 1, scale_1489_};
constexpr Ratio ratio_1490_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1490_0_{"NOIA2", "", "", ratio_1490_0_, 0, 18};
constexpr Ratio ratio_1490_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1490_1_{"atomic", "", "", ratio_1490_1_, 0, 0};
constexpr const ScaleEntry* scale_1490_[] = {&scale_1490_0_, &scale_1490_1_};
constexpr DefinitionEntry def_1490_{"NOIA2", 0, 1, scale_1490_};
constexpr Ratio ratio_1491_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1491_0_{"ZLOT2", "", "", ratio_1491_0_, 0, 18};
constexpr Ratio ratio_1491_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1491_1_{"atomic", "", "", ratio_1491_1_, 0, 0};
constexpr const ScaleEntry* scale_1491_[] = {&scale_1491_0_, &scale_1491_1_};
constexpr DefinitionEntry def_1491_{"ZLOT2", 0, 1, scale_1491_};
constexpr Ratio ratio_1492_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1492_0_{"BEL2", "", "", ratio_1492_0_, 0, 18};
constexpr Ratio ratio_1492_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1492_1_{"atomic", "", "", ratio_1492_1_, 0, 0};
constexpr const ScaleEntry* scale_1492_[] = {&scale_1492_0_, &scale_1492_1_};
constexpr DefinitionEntry def_1492_{"BEL2", 0, 1, scale_1492_};
constexpr Ratio ratio_1493_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1493_0_{"DREAM2", "", "", ratio_1493_0_, 0, 18};
constexpr Ratio ratio_1493_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1493_1_{"atomic", "", "", ratio_1493_1_, 0, 0};
constexpr const ScaleEntry* scale_1493_[] = {&scale_1493_0_, &scale_1493_1_};
constexpr DefinitionEntry def_1493_{"DREAM2", 0, 1, scale_1493_};
constexpr Ratio ratio_1494_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1494_0_{"ODEX2", "", "", ratio_1494_0_, 0, 18};
constexpr Ratio ratio_1494_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1494_1_{"atomic", "", "", ratio_1494_1_, 0, 0};
constexpr const ScaleEntry* scale_1494_[] = {&scale_1494_0_, &scale_1494_1_};
constexpr DefinitionEntry def_1494_{"ODEX2", 0, 1, scale_1494_};
constexpr Ratio ratio_1495_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1495_0_{"IETH2", "", "", ratio_1495_0_, 0, 18};
constexpr Ratio ratio_1495_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1495_1_{"atomic", "", "", ratio_1495_1_, 0, 0};
constexpr const ScaleEntry* scale_1495_[] = {&scale_1495_0_, &scale_1495_1_};
constexpr DefinitionEntry def_1495_{"IETH2", 0, 1, scale_1495_};
constexpr Ratio ratio_1496_0_[] = {{10, 9}};
constexpr ScaleEntry scale_1496_0_{"STGZ2", "", "", ratio_1496_0_, 0, 9};
constexpr Ratio ratio_1496_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1496_1_{"atomic", "", "", ratio_1496_1_, 0, 0};
constexpr const ScaleEntry* scale_1496_[] = {&scale_1496_0_, &scale_1496_1_};
constexpr DefinitionEntry def_1496_{"STGZ2", 0, 1, scale_1496_};
constexpr Ratio ratio_1497_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1497_0_{"BOOB2", "", "", ratio_1497_0_, 0, 18};
constexpr Ratio ratio_1497_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1497_1_{"atomic", "", "", ratio_1497_1_, 0, 0};
constexpr const ScaleEntry* scale_1497_[] = {&scale_1497_0_, &scale_1497_1_};
constexpr DefinitionEntry def_1497_{"BOOB2", 0, 1, scale_1497_};
constexpr Ratio ratio_1498_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1498_0_{"BSGS2", "", "", ratio_1498_0_, 0, 18};
constexpr Ratio ratio_1498_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1498_1_{"atomic", "", "", ratio_1498_1_, 0, 0};
constexpr const ScaleEntry* scale_1498_[] = {&scale_1498_0_, &scale_1498_1_};
constexpr DefinitionEntry def_1498_{"BSGS2", 0, 1, scale_1498_};
constexpr Ratio ratio_1499_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1499_0_{"ZIP2", "", "", ratio_1499_0_, 0, 18};
constexpr Ratio ratio_1499_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1499_1_{"atomic", "", "", ratio_1499_1_, 0, 0};
constexpr const ScaleEntry* scale_1499_[] = {&scale_1499_0_, &scale_1499_1_};
constexpr DefinitionEntry def_1499_{"ZIP2", 0, 1, scale_1499_};
constexpr Ratio ratio_1500_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1500_0_{"ANTS2", "", "", ratio_1500_0_, 0, 18};
constexpr Ratio ratio_1500_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1500_1_{"atomic", "", "", ratio_1500_1_, 0, 0};
constexpr const ScaleEntry* scale_1500_[] = {&scale_1500_0_, &scale_1500_1_};
constexpr DefinitionEntry def_1500_{"ANTS2", 0, 1, scale_1500_};
constexpr Ratio ratio_1501_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1501_0_{"LCS2", "", "", ratio_1501_0_, 0, 18};
constexpr Ratio ratio_1501_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1501_1_{"atomic", "", "", ratio_1501_1_, 0, 0};
constexpr const ScaleEntry* scale_1501_[] = {&scale_1501_0_, &scale_1501_1_};
constexpr DefinitionEntry def_1501_{"LCS2", 0, 1, scale_1501_};
constexpr Ratio ratio_1502_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1502_0_{"SUTER2", "", "", ratio_1502_0_, 0, 18};
constexpr Ratio ratio_1502_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1502_1_{"atomic", "", "", ratio_1502_1_, 0, 0};
constexpr const ScaleEntry* scale_1502_[] = {&scale_1502_0_, &scale_1502_1_};
constexpr DefinitionEntry def_1502_{"SUTER2", 0, 1, scale_1502_};
constexpr Ratio ratio_1503_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1503_0_{"TRAC2", "", "", ratio_1503_0_, 0, 18};
constexpr Ratio ratio_1503_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1503_1_{"atomic", "", "", ratio_1503_1_, 0, 0};
constexpr const ScaleEntry* scale_1503_[] = {&scale_1503_0_, &scale_1503_1_};
constexpr DefinitionEntry def_1503_{"TRAC2", 0, 1, scale_1503_};
constexpr Ratio ratio_1504_0_[] = {{10, 6}};
constexpr ScaleEntry scale_1504_0_{"SHIT2", "", "", ratio_1504_0_, 0, 6};
constexpr Ratio ratio_1504_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1504_1_{"atomic", "", "", ratio_1504_1_, 0, 0};
constexpr const ScaleEntry* scale_1504_[] = {&scale_1504_0_, &scale_1504_1_};
constexpr DefinitionEntry def_1504_{"SHIT2", 0, 1, scale_1504_};
constexpr Ratio ratio_1505_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1505_0_{"FMTA2", "", "", ratio_1505_0_, 0, 18};
constexpr Ratio ratio_1505_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1505_1_{"atomic", "", "", ratio_1505_1_, 0, 0};
constexpr const ScaleEntry* scale_1505_[] = {&scale_1505_0_, &scale_1505_1_};
constexpr DefinitionEntry def_1505_{"FMTA2", 0, 1, scale_1505_};
constexpr Ratio ratio_1506_0_[] = {{10, 4}};
constexpr ScaleEntry scale_1506_0_{"CEL2", "", "", ratio_1506_0_, 0, 4};
constexpr Ratio ratio_1506_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1506_1_{"atomic", "", "", ratio_1506_1_, 0, 0};
constexpr const ScaleEntry* scale_1506_[] = {&scale_1506_0_, &scale_1506_1_};
constexpr DefinitionEntry def_1506_{"CEL2", 0, 1, scale_1506_};
constexpr Ratio ratio_1507_0_[] = {{10, 8}};
constexpr ScaleEntry scale_1507_0_{"TKN2", "", "", ratio_1507_0_, 0, 8};
constexpr Ratio ratio_1507_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1507_1_{"atomic", "", "", ratio_1507_1_, 0, 0};
constexpr const ScaleEntry* scale_1507_[] = {&scale_1507_0_, &scale_1507_1_};
constexpr DefinitionEntry def_1507_{"TKN2", 0, 1, scale_1507_};
constexpr Ratio ratio_1508_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1508_0_{"GSWAP2", "", "", ratio_1508_0_, 0, 18};
constexpr Ratio ratio_1508_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1508_1_{"atomic", "", "", ratio_1508_1_, 0, 0};
constexpr const ScaleEntry* scale_1508_[] = {&scale_1508_0_, &scale_1508_1_};
constexpr DefinitionEntry def_1508_{"GSWAP2", 0, 1, scale_1508_};
constexpr Ratio ratio_1509_0_[] = {{10, 8}};
constexpr ScaleEntry scale_1509_0_{"LIEN2", "", "", ratio_1509_0_, 0, 8};
constexpr Ratio ratio_1509_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1509_1_{"atomic", "", "", ratio_1509_1_, 0, 0};
constexpr const ScaleEntry* scale_1509_[] = {&scale_1509_0_, &scale_1509_1_};
constexpr DefinitionEntry def_1509_{"LIEN2", 0, 1, scale_1509_};
constexpr Ratio ratio_1510_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1510_0_{"MANY2", "", "", ratio_1510_0_, 0, 18};
constexpr Ratio ratio_1510_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1510_1_{"atomic", "", "", ratio_1510_1_, 0, 0};
constexpr const ScaleEntry* scale_1510_[] = {&scale_1510_0_, &scale_1510_1_};
constexpr DefinitionEntry def_1510_{"MANY2", 0, 1, scale_1510_};
constexpr Ratio ratio_1511_0_[] = {{10, 24}};
constexpr ScaleEntry scale_1511_0_{"YAMV2", "", "", ratio_1511_0_, 0, 24};
constexpr Ratio ratio_1511_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1511_1_{"atomic", "", "", ratio_1511_1_, 0, 0};
constexpr const ScaleEntry* scale_1511_[] = {&scale_1511_0_, &scale_1511_1_};
constexpr DefinitionEntry def_1511_{"YAMV2", 0, 1, scale_1511_};
constexpr Ratio ratio_1512_0_[] = {{10, 6}};
constexpr ScaleEntry scale_1512_0_{"VRS2", "", "", ratio_1512_0_, 0, 6};
constexpr Ratio ratio_1512_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1512_1_{"atomic", "", "", ratio_1512_1_, 0, 0};
constexpr const ScaleEntry* scale_1512_[] = {&scale_1512_0_, &scale_1512_1_};
constexpr DefinitionEntry def_1512_{"VRS2", 0, 1, scale_1512_};
constexpr Ratio ratio_1513_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1513_0_{"XFT2", "", "", ratio_1513_0_, 0, 18};
constexpr Ratio ratio_1513_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1513_1_{"atomic", "", "", ratio_1513_1_, 0, 0};
constexpr const ScaleEntry* scale_1513_[] = {&scale_1513_0_, &scale_1513_1_};
constexpr DefinitionEntry def_1513_{"XFT2", 0, 1, scale_1513_};
constexpr Ratio ratio_1514_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1514_0_{"BBL2", "", "", ratio_1514_0_, 0, 18};
constexpr Ratio ratio_1514_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1514_1_{"atomic", "", "", ratio_1514_1_, 0, 0};
constexpr const ScaleEntry* scale_1514_[] = {&scale_1514_0_, &scale_1514_1_};
constexpr DefinitionEntry def_1514_{"BBL2", 0, 1, scale_1514_};
constexpr Ratio ratio_1515_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1515_0_{"YFO2", "", "", ratio_1515_0_, 0, 18};
constexpr Ratio ratio_1515_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1515_1_{"atomic", "", "", ratio_1515_1_, 0, 0};
constexpr const ScaleEntry* scale_1515_[] = {&scale_1515_0_, &scale_1515_1_};
constexpr DefinitionEntry def_1515_{"YFO2", 0, 1, scale_1515_};
constexpr Ratio ratio_1516_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1516_0_{"LIQUID2", "", "", ratio_1516_0_, 0, 18};
constexpr Ratio ratio_1516_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1516_1_{"atomic", "", "", ratio_1516_1_, 0, 0};
constexpr const ScaleEntry* scale_1516_[] = {&scale_1516_0_, &scale_1516_1_};
constexpr DefinitionEntry def_1516_{"LIQUID2", 0, 1, scale_1516_};
constexpr Ratio ratio_1517_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1517_0_{"DOV2", "", "", ratio_1517_0_, 0, 18};
constexpr Ratio ratio_1517_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1517_1_{"atomic", "", "", ratio_1517_1_, 0, 0};
constexpr const ScaleEntry* scale_1517_[] = {&scale_1517_0_, &scale_1517_1_};
constexpr DefinitionEntry def_1517_{"DOV2", 0, 1, scale_1517_};
constexpr Ratio ratio_1518_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1518_0_{"AER2", "", "", ratio_1518_0_, 0, 18};
constexpr Ratio ratio_1518_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1518_1_{"atomic", "", "", ratio_1518_1_, 0, 0};
constexpr const ScaleEntry* scale_1518_[] = {&scale_1518_0_, &scale_1518_1_};
constexpr DefinitionEntry def_1518_{"AER2", 0, 1, scale_1518_};
constexpr Ratio ratio_1519_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1519_0_{"STT2", "", "", ratio_1519_0_, 0, 18};
constexpr Ratio ratio_1519_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1519_1_{"atomic", "", "", ratio_1519_1_, 0, 0};
constexpr const ScaleEntry* scale_1519_[] = {&scale_1519_0_, &scale_1519_1_};
constexpr DefinitionEntry def_1519_{"STT2", 0, 1, scale_1519_};
constexpr Ratio ratio_1520_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1520_0_{"VSF2", "", "", ratio_1520_0_, 0, 18};
constexpr Ratio ratio_1520_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1520_1_{"atomic", "", "", ratio_1520_1_, 0, 0};
constexpr const ScaleEntry* scale_1520_[] = {&scale_1520_0_, &scale_1520_1_};
constexpr DefinitionEntry def_1520_{"VSF2", 0, 1, scale_1520_};
constexpr Ratio ratio_1521_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1521_0_{"SAC2", "", "", ratio_1521_0_, 0, 18};
constexpr Ratio ratio_1521_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1521_1_{"atomic", "", "", ratio_1521_1_, 0, 0};
constexpr const ScaleEntry* scale_1521_[] = {&scale_1521_0_, &scale_1521_1_};
constexpr DefinitionEntry def_1521_{"SAC2", 0, 1, scale_1521_};
constexpr Ratio ratio_1522_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1522_0_{"BCDT2", "", "", ratio_1522_0_, 0, 18};
constexpr Ratio ratio_1522_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1522_1_{"atomic", "", "", ratio_1522_1_, 0, 0};
constexpr const ScaleEntry* scale_1522_[] = {&scale_1522_0_, &scale_1522_1_};
constexpr DefinitionEntry def_1522_{"BCDT2", 0, 1, scale_1522_};
constexpr Ratio ratio_1523_0_[] = {{10, 8}};
constexpr ScaleEntry scale_1523_0_{"ASWAP2", "", "", ratio_1523_0_, 0, 8};
constexpr Ratio ratio_1523_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1523_1_{"atomic", "", "", ratio_1523_1_, 0, 0};
constexpr const ScaleEntry* scale_1523_[] = {&scale_1523_0_, &scale_1523_1_};
constexpr DefinitionEntry def_1523_{"ASWAP2", 0, 1, scale_1523_};
constexpr Ratio ratio_1524_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1524_0_{"DOUGH2", "", "", ratio_1524_0_, 0, 18};
constexpr Ratio ratio_1524_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1524_1_{"atomic", "", "", ratio_1524_1_, 0, 0};
constexpr const ScaleEntry* scale_1524_[] = {&scale_1524_0_, &scale_1524_1_};
constexpr DefinitionEntry def_1524_{"DOUGH2", 0, 1, scale_1524_};
constexpr Ratio ratio_1525_0_[] = {{10, 0}};
constexpr ScaleEntry scale_1525_0_{"TRXC2", "", "", ratio_1525_0_, 0, 0};
constexpr const ScaleEntry* scale_1525_[] = {&scale_1525_0_};
constexpr DefinitionEntry def_1525_{"TRXC2", 0, 0, scale_1525_};
constexpr Ratio ratio_1526_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1526_0_{"DEFIS2", "", "", ratio_1526_0_, 0, 18};
constexpr Ratio ratio_1526_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1526_1_{"atomic", "", "", ratio_1526_1_, 0, 0};
constexpr const ScaleEntry* scale_1526_[] = {&scale_1526_0_, &scale_1526_1_};
constexpr DefinitionEntry def_1526_{"DEFIS2", 0, 1, scale_1526_};
constexpr Ratio ratio_1527_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1527_0_{"BAFI2", "", "", ratio_1527_0_, 0, 18};
constexpr Ratio ratio_1527_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1527_1_{"atomic", "", "", ratio_1527_1_, 0, 0};
constexpr const ScaleEntry* scale_1527_[] = {&scale_1527_0_, &scale_1527_1_};
constexpr DefinitionEntry def_1527_{"BAFI2", 0, 1, scale_1527_};
constexpr Ratio ratio_1528_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1528_0_{"COV2", "", "", ratio_1528_0_, 0, 18};
constexpr Ratio ratio_1528_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1528_1_{"atomic", "", "", ratio_1528_1_, 0, 0};
constexpr const ScaleEntry* scale_1528_[] = {&scale_1528_0_, &scale_1528_1_};
constexpr DefinitionEntry def_1528_{"COV2", 0, 1, scale_1528_};
constexpr Ratio ratio_1529_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1529_0_{"UNCX2", "", "", ratio_1529_0_, 0, 18};
constexpr Ratio ratio_1529_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1529_1_{"atomic", "", "", ratio_1529_1_, 0, 0};
constexpr const ScaleEntry* scale_1529_[] = {&scale_1529_0_, &scale_1529_1_};
constexpr DefinitionEntry def_1529_{"UNCX2", 0, 1, scale_1529_};
constexpr Ratio ratio_1530_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1530_0_{"ADX2", "", "", ratio_1530_0_, 0, 18};
constexpr Ratio ratio_1530_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1530_1_{"atomic", "", "", ratio_1530_1_, 0, 0};
constexpr const ScaleEntry* scale_1530_[] = {&scale_1530_0_, &scale_1530_1_};
constexpr DefinitionEntry def_1530_{"ADX2", 0, 1, scale_1530_};
constexpr Ratio ratio_1531_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1531_0_{"BCC2", "", "", ratio_1531_0_, 0, 18};
constexpr Ratio ratio_1531_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1531_1_{"atomic", "", "", ratio_1531_1_, 0, 0};
constexpr const ScaleEntry* scale_1531_[] = {&scale_1531_0_, &scale_1531_1_};
constexpr DefinitionEntry def_1531_{"BCC2", 0, 1, scale_1531_};
constexpr Ratio ratio_1532_0_[] = {{10, 8}};
constexpr ScaleEntry scale_1532_0_{"YOP2", "", "", ratio_1532_0_, 0, 8};
constexpr Ratio ratio_1532_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1532_1_{"atomic", "", "", ratio_1532_1_, 0, 0};
constexpr const ScaleEntry* scale_1532_[] = {&scale_1532_0_, &scale_1532_1_};
constexpr DefinitionEntry def_1532_{"YOP2", 0, 1, scale_1532_};
constexpr Ratio ratio_1533_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1533_0_{"LGCY2", "", "", ratio_1533_0_, 0, 18};
constexpr Ratio ratio_1533_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1533_1_{"atomic", "", "", ratio_1533_1_, 0, 0};
constexpr const ScaleEntry* scale_1533_[] = {&scale_1533_0_, &scale_1533_1_};
constexpr DefinitionEntry def_1533_{"LGCY2", 0, 1, scale_1533_};
constexpr Ratio ratio_1534_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1534_0_{"STETH2", "", "stETH", ratio_1534_0_, 0, 18};
constexpr Ratio ratio_1534_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1534_1_{"atomic", "", "", ratio_1534_1_, 0, 0};
constexpr const ScaleEntry* scale_1534_[] = {&scale_1534_0_, &scale_1534_1_};
constexpr DefinitionEntry def_1534_{"STETH2", 0, 1, scale_1534_};
constexpr Ratio ratio_1535_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1535_0_{"NEWTON2", "", "", ratio_1535_0_, 0, 18};
constexpr Ratio ratio_1535_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1535_1_{"atomic", "", "", ratio_1535_1_, 0, 0};
constexpr const ScaleEntry* scale_1535_[] = {&scale_1535_0_, &scale_1535_1_};
constexpr DefinitionEntry def_1535_{"NEWTON2", 0, 1, scale_1535_};
constexpr Ratio ratio_1536_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1536_0_{"FET2", "", "", ratio_1536_0_, 0, 18};
constexpr Ratio ratio_1536_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1536_1_{"atomic", "", "", ratio_1536_1_, 0, 0};
constexpr const ScaleEntry* scale_1536_[] = {&scale_1536_0_, &scale_1536_1_};
constexpr DefinitionEntry def_1536_{"FET2", 0, 1, scale_1536_};
constexpr Ratio ratio_1537_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1537_0_{"SOFI2", "", "", ratio_1537_0_, 0, 18};
constexpr Ratio ratio_1537_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1537_1_{"atomic", "", "", ratio_1537_1_, 0, 0};
constexpr const ScaleEntry* scale_1537_[] = {&scale_1537_0_, &scale_1537_1_};
constexpr DefinitionEntry def_1537_{"SOFI2", 0, 1, scale_1537_};
constexpr Ratio ratio_1538_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1538_0_{"SGR2", "", "", ratio_1538_0_, 0, 18};
constexpr Ratio ratio_1538_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1538_1_{"atomic", "", "", ratio_1538_1_, 0, 0};
constexpr const ScaleEntry* scale_1538_[] = {&scale_1538_0_, &scale_1538_1_};
constexpr DefinitionEntry def_1538_{"SGR2", 0, 1, scale_1538_};
constexpr Ratio ratio_1539_0_[] = {{10, 0}};
constexpr ScaleEntry scale_1539_0_{"SNGLS2", "", "", ratio_1539_0_, 0, 0};
constexpr const ScaleEntry* scale_1539_[] = {&scale_1539_0_};
constexpr DefinitionEntry def_1539_{"SNGLS2", 0, 0, scale_1539_};
constexpr Ratio ratio_1540_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1540_0_{"S4F2", "", "", ratio_1540_0_, 0, 18};
constexpr Ratio ratio_1540_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1540_1_{"atomic", "", "", ratio_1540_1_, 0, 0};
constexpr const ScaleEntry* scale_1540_[] = {&scale_1540_0_, &scale_1540_1_};
constexpr DefinitionEntry def_1540_{"S4F2", 0, 1, scale_1540_};
constexpr Ratio ratio_1541_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1541_0_{"IHF2", "", "", ratio_1541_0_, 0, 18};
constexpr Ratio ratio_1541_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1541_1_{"atomic", "", "", ratio_1541_1_, 0, 0};
constexpr const ScaleEntry* scale_1541_[] = {&scale_1541_0_, &scale_1541_1_};
constexpr DefinitionEntry def_1541_{"IHF2", 0, 1, scale_1541_};
constexpr Ratio ratio_1542_0_[] = {{10, 4}};
constexpr ScaleEntry scale_1542_0_{"BEAR2", "", "", ratio_1542_0_, 0, 4};
constexpr Ratio ratio_1542_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1542_1_{"atomic", "", "", ratio_1542_1_, 0, 0};
constexpr const ScaleEntry* scale_1542_[] = {&scale_1542_0_, &scale_1542_1_};
constexpr DefinitionEntry def_1542_{"BEAR2", 0, 1, scale_1542_};
constexpr Ratio ratio_1543_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1543_0_{"YYFI2", "", "", ratio_1543_0_, 0, 18};
constexpr Ratio ratio_1543_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1543_1_{"atomic", "", "", ratio_1543_1_, 0, 0};
constexpr const ScaleEntry* scale_1543_[] = {&scale_1543_0_, &scale_1543_1_};
constexpr DefinitionEntry def_1543_{"YYFI2", 0, 1, scale_1543_};
constexpr Ratio ratio_1544_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1544_0_{"RFUEL2", "", "", ratio_1544_0_, 0, 18};
constexpr Ratio ratio_1544_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1544_1_{"atomic", "", "", ratio_1544_1_, 0, 0};
constexpr const ScaleEntry* scale_1544_[] = {&scale_1544_0_, &scale_1544_1_};
constexpr DefinitionEntry def_1544_{"RFUEL2", 0, 1, scale_1544_};
constexpr Ratio ratio_1545_0_[] = {{10, 5}};
constexpr ScaleEntry scale_1545_0_{"PMGT2", "", "", ratio_1545_0_, 0, 5};
constexpr Ratio ratio_1545_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1545_1_{"atomic", "", "", ratio_1545_1_, 0, 0};
constexpr const ScaleEntry* scale_1545_[] = {&scale_1545_0_, &scale_1545_1_};
constexpr DefinitionEntry def_1545_{"PMGT2", 0, 1, scale_1545_};
constexpr Ratio ratio_1546_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1546_0_{"BAZT2", "", "", ratio_1546_0_, 0, 18};
constexpr Ratio ratio_1546_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1546_1_{"atomic", "", "", ratio_1546_1_, 0, 0};
constexpr const ScaleEntry* scale_1546_[] = {&scale_1546_0_, &scale_1546_1_};
constexpr DefinitionEntry def_1546_{"BAZT2", 0, 1, scale_1546_};
constexpr Ratio ratio_1547_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1547_0_{"CEEK2", "", "", ratio_1547_0_, 0, 18};
constexpr Ratio ratio_1547_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1547_1_{"atomic", "", "", ratio_1547_1_, 0, 0};
constexpr const ScaleEntry* scale_1547_[] = {&scale_1547_0_, &scale_1547_1_};
constexpr DefinitionEntry def_1547_{"CEEK2", 0, 1, scale_1547_};
constexpr Ratio ratio_1548_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1548_0_{"TEAM2", "", "", ratio_1548_0_, 0, 18};
constexpr Ratio ratio_1548_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1548_1_{"atomic", "", "", ratio_1548_1_, 0, 0};
constexpr const ScaleEntry* scale_1548_[] = {&scale_1548_0_, &scale_1548_1_};
constexpr DefinitionEntry def_1548_{"TEAM2", 0, 1, scale_1548_};
constexpr Ratio ratio_1549_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1549_0_{"MIXS2", "", "", ratio_1549_0_, 0, 18};
constexpr Ratio ratio_1549_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1549_1_{"atomic", "", "", ratio_1549_1_, 0, 0};
constexpr const ScaleEntry* scale_1549_[] = {&scale_1549_0_, &scale_1549_1_};
constexpr DefinitionEntry def_1549_{"MIXS2", 0, 1, scale_1549_};
constexpr Ratio ratio_1550_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1550_0_{"KIRO2", "", "", ratio_1550_0_, 0, 18};
constexpr Ratio ratio_1550_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1550_1_{"atomic", "", "", ratio_1550_1_, 0, 0};
constexpr const ScaleEntry* scale_1550_[] = {&scale_1550_0_, &scale_1550_1_};
constexpr DefinitionEntry def_1550_{"KIRO2", 0, 1, scale_1550_};
constexpr Ratio ratio_1551_0_[] = {{10, 9}};
constexpr ScaleEntry scale_1551_0_{"LBD2", "", "", ratio_1551_0_, 0, 9};
constexpr Ratio ratio_1551_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1551_1_{"atomic", "", "", ratio_1551_1_, 0, 0};
constexpr const ScaleEntry* scale_1551_[] = {&scale_1551_0_, &scale_1551_1_};
constexpr DefinitionEntry def_1551_{"LBD2", 0, 1, scale_1551_};
constexpr Ratio ratio_1552_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1552_0_{"YAX2", "", "", ratio_1552_0_, 0, 18};
constexpr Ratio ratio_1552_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1552_1_{"atomic", "", "", ratio_1552_1_, 0, 0};
constexpr const ScaleEntry* scale_1552_[] = {&scale_1552_0_, &scale_1552_1_};
constexpr DefinitionEntry def_1552_{"YAX2", 0, 1, scale_1552_};
constexpr Ratio ratio_1553_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1553_0_{"ZEFU2", "", "", ratio_1553_0_, 0, 18};
constexpr Ratio ratio_1553_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1553_1_{"atomic", "", "", ratio_1553_1_, 0, 0};
constexpr const ScaleEntry* scale_1553_[] = {&scale_1553_0_, &scale_1553_1_};
constexpr DefinitionEntry def_1553_{"ZEFU2", 0, 1, scale_1553_};
constexpr Ratio ratio_1554_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1554_0_{"FORS2", "", "", ratio_1554_0_, 0, 18};
constexpr Ratio ratio_1554_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1554_1_{"atomic", "", "", ratio_1554_1_, 0, 0};
constexpr const ScaleEntry* scale_1554_[] = {&scale_1554_0_, &scale_1554_1_};
constexpr DefinitionEntry def_1554_{"FORS2", 0, 1, scale_1554_};
constexpr Ratio ratio_1555_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1555_0_{"LUA2", "", "", ratio_1555_0_, 0, 18};
constexpr Ratio ratio_1555_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1555_1_{"atomic", "", "", ratio_1555_1_, 0, 0};
constexpr const ScaleEntry* scale_1555_[] = {&scale_1555_0_, &scale_1555_1_};
constexpr DefinitionEntry def_1555_{"LUA2", 0, 1, scale_1555_};
constexpr Ratio ratio_1556_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1556_0_{"GNY2", "", "", ratio_1556_0_, 0, 18};
constexpr Ratio ratio_1556_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1556_1_{"atomic", "", "", ratio_1556_1_, 0, 0};
constexpr const ScaleEntry* scale_1556_[] = {&scale_1556_0_, &scale_1556_1_};
constexpr DefinitionEntry def_1556_{"GNY2", 0, 1, scale_1556_};
constexpr Ratio ratio_1557_0_[] = {{10, 8}};
constexpr ScaleEntry scale_1557_0_{"EXRT2", "", "", ratio_1557_0_, 0, 8};
constexpr Ratio ratio_1557_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1557_1_{"atomic", "", "", ratio_1557_1_, 0, 0};
constexpr const ScaleEntry* scale_1557_[] = {&scale_1557_0_, &scale_1557_1_};
constexpr DefinitionEntry def_1557_{"EXRT2", 0, 1, scale_1557_};
constexpr Ratio ratio_1558_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1558_0_{"WAIF2", "", "", ratio_1558_0_, 0, 18};
constexpr Ratio ratio_1558_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1558_1_{"atomic", "", "", ratio_1558_1_, 0, 0};
constexpr const ScaleEntry* scale_1558_[] = {&scale_1558_0_, &scale_1558_1_};
constexpr DefinitionEntry def_1558_{"WAIF2", 0, 1, scale_1558_};
constexpr Ratio ratio_1559_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1559_0_{"MINDS2", "", "", ratio_1559_0_, 0, 18};
constexpr Ratio ratio_1559_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1559_1_{"atomic", "", "", ratio_1559_1_, 0, 0};
constexpr const ScaleEntry* scale_1559_[] = {&scale_1559_0_, &scale_1559_1_};
constexpr DefinitionEntry def_1559_{"MINDS2", 0, 1, scale_1559_};
constexpr Ratio ratio_1560_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1560_0_{"PIPT2", "", "", ratio_1560_0_, 0, 18};
constexpr Ratio ratio_1560_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1560_1_{"atomic", "", "", ratio_1560_1_, 0, 0};
constexpr const ScaleEntry* scale_1560_[] = {&scale_1560_0_, &scale_1560_1_};
constexpr DefinitionEntry def_1560_{"PIPT2", 0, 1, scale_1560_};
constexpr Ratio ratio_1561_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1561_0_{"VAMP2", "", "", ratio_1561_0_, 0, 18};
constexpr Ratio ratio_1561_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1561_1_{"atomic", "", "", ratio_1561_1_, 0, 0};
constexpr const ScaleEntry* scale_1561_[] = {&scale_1561_0_, &scale_1561_1_};
constexpr DefinitionEntry def_1561_{"VAMP2", 0, 1, scale_1561_};
constexpr Ratio ratio_1562_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1562_0_{"WRLD2", "", "", ratio_1562_0_, 0, 18};
constexpr Ratio ratio_1562_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1562_1_{"atomic", "", "", ratio_1562_1_, 0, 0};
constexpr const ScaleEntry* scale_1562_[] = {&scale_1562_0_, &scale_1562_1_};
constexpr DefinitionEntry def_1562_{"WRLD2", 0, 1, scale_1562_};
constexpr Ratio ratio_1563_0_[] = {{10, 8}};
constexpr ScaleEntry scale_1563_0_{"CZRX2", "", "", ratio_1563_0_, 0, 8};
constexpr Ratio ratio_1563_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1563_1_{"atomic", "", "", ratio_1563_1_, 0, 0};
constexpr const ScaleEntry* scale_1563_[] = {&scale_1563_0_, &scale_1563_1_};
constexpr DefinitionEntry def_1563_{"CZRX2", 0, 1, scale_1563_};
constexpr Ratio ratio_1564_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1564_0_{"ALD2", "", "", ratio_1564_0_, 0, 18};
constexpr Ratio ratio_1564_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1564_1_{"atomic", "", "", ratio_1564_1_, 0, 0};
constexpr const ScaleEntry* scale_1564_[] = {&scale_1564_0_, &scale_1564_1_};
constexpr DefinitionEntry def_1564_{"ALD2", 0, 1, scale_1564_};
constexpr Ratio ratio_1565_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1565_0_{"BSG2", "", "", ratio_1565_0_, 0, 18};
constexpr Ratio ratio_1565_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1565_1_{"atomic", "", "", ratio_1565_1_, 0, 0};
constexpr const ScaleEntry* scale_1565_[] = {&scale_1565_0_, &scale_1565_1_};
constexpr DefinitionEntry def_1565_{"BSG2", 0, 1, scale_1565_};
constexpr Ratio ratio_1566_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1566_0_{"ICNQ2", "", "", ratio_1566_0_, 0, 18};
constexpr Ratio ratio_1566_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1566_1_{"atomic", "", "", ratio_1566_1_, 0, 0};
constexpr const ScaleEntry* scale_1566_[] = {&scale_1566_0_, &scale_1566_1_};
constexpr DefinitionEntry def_1566_{"ICNQ2", 0, 1, scale_1566_};
constexpr Ratio ratio_1567_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1567_0_{"STONK3", "", "", ratio_1567_0_, 0, 18};
constexpr Ratio ratio_1567_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1567_1_{"atomic", "", "", ratio_1567_1_, 0, 0};
constexpr const ScaleEntry* scale_1567_[] = {&scale_1567_0_, &scale_1567_1_};
constexpr DefinitionEntry def_1567_{"STONK3", 0, 1, scale_1567_};
constexpr Ratio ratio_1568_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1568_0_{"XCHF2", "", "", ratio_1568_0_, 0, 18};
constexpr Ratio ratio_1568_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1568_1_{"atomic", "", "", ratio_1568_1_, 0, 0};
constexpr const ScaleEntry* scale_1568_[] = {&scale_1568_0_, &scale_1568_1_};
constexpr DefinitionEntry def_1568_{"XCHF2", 0, 1, scale_1568_};
constexpr Ratio ratio_1569_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1569_0_{"FLASH2", "", "", ratio_1569_0_, 0, 18};
constexpr Ratio ratio_1569_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1569_1_{"atomic", "", "", ratio_1569_1_, 0, 0};
constexpr const ScaleEntry* scale_1569_[] = {&scale_1569_0_, &scale_1569_1_};
constexpr DefinitionEntry def_1569_{"FLASH2", 0, 1, scale_1569_};
constexpr Ratio ratio_1570_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1570_0_{"EAN2", "", "", ratio_1570_0_, 0, 18};
constexpr Ratio ratio_1570_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1570_1_{"atomic", "", "", ratio_1570_1_, 0, 0};
constexpr const ScaleEntry* scale_1570_[] = {&scale_1570_0_, &scale_1570_1_};
constexpr DefinitionEntry def_1570_{"EAN2", 0, 1, scale_1570_};
constexpr Ratio ratio_1571_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1571_0_{"CXN2", "", "", ratio_1571_0_, 0, 18};
constexpr Ratio ratio_1571_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1571_1_{"atomic", "", "", ratio_1571_1_, 0, 0};
constexpr const ScaleEntry* scale_1571_[] = {&scale_1571_0_, &scale_1571_1_};
constexpr DefinitionEntry def_1571_{"CXN2", 0, 1, scale_1571_};
constexpr Ratio ratio_1572_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1572_0_{"SSJ2", "", "", ratio_1572_0_, 0, 18};
constexpr Ratio ratio_1572_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1572_1_{"atomic", "", "", ratio_1572_1_, 0, 0};
constexpr const ScaleEntry* scale_1572_[] = {&scale_1572_0_, &scale_1572_1_};
constexpr DefinitionEntry def_1572_{"SSJ2", 0, 1, scale_1572_};
constexpr Ratio ratio_1573_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1573_0_{"YETI2", "", "", ratio_1573_0_, 0, 18};
constexpr Ratio ratio_1573_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1573_1_{"atomic", "", "", ratio_1573_1_, 0, 0};
constexpr const ScaleEntry* scale_1573_[] = {&scale_1573_0_, &scale_1573_1_};
constexpr DefinitionEntry def_1573_{"YETI2", 0, 1, scale_1573_};
constexpr Ratio ratio_1574_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1574_0_{"MAHA2", "", "", ratio_1574_0_, 0, 18};
constexpr Ratio ratio_1574_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1574_1_{"atomic", "", "", ratio_1574_1_, 0, 0};
constexpr const ScaleEntry* scale_1574_[] = {&scale_1574_0_, &scale_1574_1_};
constexpr DefinitionEntry def_1574_{"MAHA2", 0, 1, scale_1574_};
constexpr Ratio ratio_1575_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1575_0_{"RPL2", "", "RPL", ratio_1575_0_, 0, 18};
constexpr Ratio ratio_1575_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1575_1_{"atomic", "", "", ratio_1575_1_, 0, 0};
constexpr const ScaleEntry* scale_1575_[] = {&scale_1575_0_, &scale_1575_1_};
constexpr DefinitionEntry def_1575_{"RPL2", 0, 1, scale_1575_};
constexpr Ratio ratio_1576_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1576_0_{"DOGES2", "", "", ratio_1576_0_, 0, 18};
constexpr Ratio ratio_1576_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1576_1_{"atomic", "", "", ratio_1576_1_, 0, 0};
constexpr const ScaleEntry* scale_1576_[] = {&scale_1576_0_, &scale_1576_1_};
constexpr DefinitionEntry def_1576_{"DOGES2", 0, 1, scale_1576_};
constexpr Ratio ratio_1577_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1577_0_{"THIRM2", "", "", ratio_1577_0_, 0, 18};
constexpr Ratio ratio_1577_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1577_1_{"atomic", "", "", ratio_1577_1_, 0, 0};
constexpr const ScaleEntry* scale_1577_[] = {&scale_1577_0_, &scale_1577_1_};
constexpr DefinitionEntry def_1577_{"THIRM2", 0, 1, scale_1577_};
constexpr Ratio ratio_1578_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1578_0_{"VGTN2", "", "", ratio_1578_0_, 0, 18};
constexpr Ratio ratio_1578_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1578_1_{"atomic", "", "", ratio_1578_1_, 0, 0};
constexpr const ScaleEntry* scale_1578_[] = {&scale_1578_0_, &scale_1578_1_};
constexpr DefinitionEntry def_1578_{"VGTN2", 0, 1, scale_1578_};
constexpr Ratio ratio_1579_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1579_0_{"SURE2", "", "", ratio_1579_0_, 0, 18};
constexpr Ratio ratio_1579_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1579_1_{"atomic", "", "", ratio_1579_1_, 0, 0};
constexpr const ScaleEntry* scale_1579_[] = {&scale_1579_0_, &scale_1579_1_};
constexpr DefinitionEntry def_1579_{"SURE2", 0, 1, scale_1579_};
constexpr Ratio ratio_1580_0_[] = {{10, 8}};
constexpr ScaleEntry scale_1580_0_{"OMX2", "", "", ratio_1580_0_, 0, 8};
constexpr Ratio ratio_1580_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1580_1_{"atomic", "", "", ratio_1580_1_, 0, 0};
constexpr const ScaleEntry* scale_1580_[] = {&scale_1580_0_, &scale_1580_1_};
constexpr DefinitionEntry def_1580_{"OMX2", 0, 1, scale_1580_};
constexpr Ratio ratio_1581_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1581_0_{"FNK2", "", "", ratio_1581_0_, 0, 18};
constexpr Ratio ratio_1581_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1581_1_{"atomic", "", "", ratio_1581_1_, 0, 0};
constexpr const ScaleEntry* scale_1581_[] = {&scale_1581_0_, &scale_1581_1_};
constexpr DefinitionEntry def_1581_{"FNK2", 0, 1, scale_1581_};
constexpr Ratio ratio_1582_0_[] = {{10, 8}};
constexpr ScaleEntry scale_1582_0_{"STORJ2", "", "", ratio_1582_0_, 0, 8};
constexpr Ratio ratio_1582_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1582_1_{"atomic", "", "", ratio_1582_1_, 0, 0};
constexpr const ScaleEntry* scale_1582_[] = {&scale_1582_0_, &scale_1582_1_};
constexpr DefinitionEntry def_1582_{"STORJ2", 0, 1, scale_1582_};
constexpr Ratio ratio_1583_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1583_0_{"REL3", "", "", ratio_1583_0_, 0, 18};
constexpr Ratio ratio_1583_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1583_1_{"atomic", "", "", ratio_1583_1_, 0, 0};
constexpr const ScaleEntry* scale_1583_[] = {&scale_1583_0_, &scale_1583_1_};
constexpr DefinitionEntry def_1583_{"REL3", 0, 1, scale_1583_};
constexpr Ratio ratio_1584_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1584_0_{"MUSE2", "", "", ratio_1584_0_, 0, 18};
constexpr Ratio ratio_1584_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1584_1_{"atomic", "", "", ratio_1584_1_, 0, 0};
constexpr const ScaleEntry* scale_1584_[] = {&scale_1584_0_, &scale_1584_1_};
constexpr DefinitionEntry def_1584_{"MUSE2", 0, 1, scale_1584_};
constexpr Ratio ratio_1585_0_[] = {{10, 8}};
constexpr ScaleEntry scale_1585_0_{"0XBTC2", "", "", ratio_1585_0_, 0, 8};
constexpr Ratio ratio_1585_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1585_1_{"atomic", "", "", ratio_1585_1_, 0, 0};
constexpr const ScaleEntry* scale_1585_[] = {&scale_1585_0_, &scale_1585_1_};
constexpr DefinitionEntry def_1585_{"0XBTC2", 0, 1, scale_1585_};
constexpr Ratio ratio_1586_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1586_0_{"DFT2", "", "", ratio_1586_0_, 0, 18};
constexpr Ratio ratio_1586_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1586_1_{"atomic", "", "", ratio_1586_1_, 0, 0};
constexpr const ScaleEntry* scale_1586_[] = {&scale_1586_0_, &scale_1586_1_};
constexpr DefinitionEntry def_1586_{"DFT2", 0, 1, scale_1586_};
constexpr Ratio ratio_1587_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1587_0_{"CXO2", "", "", ratio_1587_0_, 0, 18};
constexpr Ratio ratio_1587_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1587_1_{"atomic", "", "", ratio_1587_1_, 0, 0};
constexpr const ScaleEntry* scale_1587_[] = {&scale_1587_0_, &scale_1587_1_};
constexpr DefinitionEntry def_1587_{"CXO2", 0, 1, scale_1587_};
constexpr Ratio ratio_1588_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1588_0_{"SYNC2", "", "", ratio_1588_0_, 0, 18};
constexpr Ratio ratio_1588_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1588_1_{"atomic", "", "", ratio_1588_1_, 0, 0};
constexpr const ScaleEntry* scale_1588_[] = {&scale_1588_0_, &scale_1588_1_};
constexpr DefinitionEntry def_1588_{"SYNC2", 0, 1, scale_1588_};
constexpr Ratio ratio_1589_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1589_0_{"IDEX2", "", "", ratio_1589_0_, 0, 18};
constexpr Ratio ratio_1589_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1589_1_{"atomic", "", "", ratio_1589_1_, 0, 0};
constexpr const ScaleEntry* scale_1589_[] = {&scale_1589_0_, &scale_1589_1_};
constexpr DefinitionEntry def_1589_{"IDEX2", 0, 1, scale_1589_};
constexpr Ratio ratio_1590_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1590_0_{"SFI3", "", "", ratio_1590_0_, 0, 18};
constexpr Ratio ratio_1590_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1590_1_{"atomic", "", "", ratio_1590_1_, 0, 0};
constexpr const ScaleEntry* scale_1590_[] = {&scale_1590_0_, &scale_1590_1_};
constexpr DefinitionEntry def_1590_{"SFI3", 0, 1, scale_1590_};
constexpr Ratio ratio_1591_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1591_0_{"DRC3", "", "", ratio_1591_0_, 0, 18};
constexpr Ratio ratio_1591_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1591_1_{"atomic", "", "", ratio_1591_1_, 0, 0};
constexpr const ScaleEntry* scale_1591_[] = {&scale_1591_0_, &scale_1591_1_};
constexpr DefinitionEntry def_1591_{"DRC3", 0, 1, scale_1591_};
constexpr Ratio ratio_1592_0_[] = {{10, 9}};
constexpr ScaleEntry scale_1592_0_{"YMPL2", "", "", ratio_1592_0_, 0, 9};
constexpr Ratio ratio_1592_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1592_1_{"atomic", "", "", ratio_1592_1_, 0, 0};
constexpr const ScaleEntry* scale_1592_[] = {&scale_1592_0_, &scale_1592_1_};
constexpr DefinitionEntry def_1592_{"YMPL2", 0, 1, scale_1592_};
constexpr Ratio ratio_1593_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1593_0_{"WLT2", "", "", ratio_1593_0_, 0, 18};
constexpr Ratio ratio_1593_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1593_1_{"atomic", "", "", ratio_1593_1_, 0, 0};
constexpr const ScaleEntry* scale_1593_[] = {&scale_1593_0_, &scale_1593_1_};
constexpr DefinitionEntry def_1593_{"WLT2", 0, 1, scale_1593_};
constexpr Ratio ratio_1594_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1594_0_{"DEXG2", "", "", ratio_1594_0_, 0, 18};
constexpr Ratio ratio_1594_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1594_1_{"atomic", "", "", ratio_1594_1_, 0, 0};
constexpr const ScaleEntry* scale_1594_[] = {&scale_1594_0_, &scale_1594_1_};
constexpr DefinitionEntry def_1594_{"DEXG2", 0, 1, scale_1594_};
constexpr Ratio ratio_1595_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1595_0_{"GRT2", "", "GRT", ratio_1595_0_, 0, 18};
constexpr Ratio ratio_1595_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1595_1_{"atomic", "", "", ratio_1595_1_, 0, 0};
constexpr const ScaleEntry* scale_1595_[] = {&scale_1595_0_, &scale_1595_1_};
constexpr DefinitionEntry def_1595_{"GRT2", 0, 1, scale_1595_};
constexpr Ratio ratio_1596_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1596_0_{"AFCASH2", "", "", ratio_1596_0_, 0, 18};
constexpr Ratio ratio_1596_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1596_1_{"atomic", "", "", ratio_1596_1_, 0, 0};
constexpr const ScaleEntry* scale_1596_[] = {&scale_1596_0_, &scale_1596_1_};
constexpr DefinitionEntry def_1596_{"AFCASH2", 0, 1, scale_1596_};
constexpr Ratio ratio_1597_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1597_0_{"SWRV2", "", "", ratio_1597_0_, 0, 18};
constexpr Ratio ratio_1597_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1597_1_{"atomic", "", "", ratio_1597_1_, 0, 0};
constexpr const ScaleEntry* scale_1597_[] = {&scale_1597_0_, &scale_1597_1_};
constexpr DefinitionEntry def_1597_{"SWRV2", 0, 1, scale_1597_};
constexpr Ratio ratio_1598_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1598_0_{"BNB2", "", "BNB", ratio_1598_0_, 0, 18};
constexpr Ratio ratio_1598_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1598_1_{"atomic", "", "", ratio_1598_1_, 0, 0};
constexpr const ScaleEntry* scale_1598_[] = {&scale_1598_0_, &scale_1598_1_};
constexpr DefinitionEntry def_1598_{"BNB2", 0, 1, scale_1598_};
constexpr Ratio ratio_1599_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1599_0_{"SBTC3", "", "", ratio_1599_0_, 0, 18};
constexpr Ratio ratio_1599_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1599_1_{"atomic", "", "", ratio_1599_1_, 0, 0};
constexpr const ScaleEntry* scale_1599_[] = {&scale_1599_0_, &scale_1599_1_};
constexpr DefinitionEntry def_1599_{"SBTC3", 0, 1, scale_1599_};
constexpr Ratio ratio_1600_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1600_0_{"DCORE2", "", "", ratio_1600_0_, 0, 18};
constexpr Ratio ratio_1600_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1600_1_{"atomic", "", "", ratio_1600_1_, 0, 0};
constexpr const ScaleEntry* scale_1600_[] = {&scale_1600_0_, &scale_1600_1_};
constexpr DefinitionEntry def_1600_{"DCORE2", 0, 1, scale_1600_};
constexpr Ratio ratio_1601_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1601_0_{"LOCK3", "", "", ratio_1601_0_, 0, 18};
constexpr Ratio ratio_1601_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1601_1_{"atomic", "", "", ratio_1601_1_, 0, 0};
constexpr const ScaleEntry* scale_1601_[] = {&scale_1601_0_, &scale_1601_1_};
constexpr DefinitionEntry def_1601_{"LOCK3", 0, 1, scale_1601_};
constexpr Ratio ratio_1602_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1602_0_{"PAY2", "", "", ratio_1602_0_, 0, 18};
constexpr Ratio ratio_1602_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1602_1_{"atomic", "", "", ratio_1602_1_, 0, 0};
constexpr const ScaleEntry* scale_1602_[] = {&scale_1602_0_, &scale_1602_1_};
constexpr DefinitionEntry def_1602_{"PAY2", 0, 1, scale_1602_};
constexpr Ratio ratio_1603_0_[] = {{10, 8}};
constexpr ScaleEntry scale_1603_0_{"YFIP3", "", "", ratio_1603_0_, 0, 8};
constexpr Ratio ratio_1603_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1603_1_{"atomic", "", "", ratio_1603_1_, 0, 0};
constexpr const ScaleEntry* scale_1603_[] = {&scale_1603_0_, &scale_1603_1_};
constexpr DefinitionEntry def_1603_{"YFIP3", 0, 1, scale_1603_};
constexpr Ratio ratio_1604_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1604_0_{"KLON2", "", "", ratio_1604_0_, 0, 18};
constexpr Ratio ratio_1604_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1604_1_{"atomic", "", "", ratio_1604_1_, 0, 0};
constexpr const ScaleEntry* scale_1604_[] = {&scale_1604_0_, &scale_1604_1_};
constexpr DefinitionEntry def_1604_{"KLON2", 0, 1, scale_1604_};
constexpr Ratio ratio_1605_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1605_0_{"VNLA2", "", "", ratio_1605_0_, 0, 18};
constexpr Ratio ratio_1605_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1605_1_{"atomic", "", "", ratio_1605_1_, 0, 0};
constexpr const ScaleEntry* scale_1605_[] = {&scale_1605_0_, &scale_1605_1_};
constexpr DefinitionEntry def_1605_{"VNLA2", 0, 1, scale_1605_};
constexpr Ratio ratio_1606_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1606_0_{"PRIA2", "", "", ratio_1606_0_, 0, 18};
constexpr Ratio ratio_1606_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1606_1_{"atomic", "", "", ratio_1606_1_, 0, 0};
constexpr const ScaleEntry* scale_1606_[] = {&scale_1606_0_, &scale_1606_1_};
constexpr DefinitionEntry def_1606_{"PRIA2", 0, 1, scale_1606_};
constexpr Ratio ratio_1607_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1607_0_{"STBZ2", "", "", ratio_1607_0_, 0, 18};
constexpr Ratio ratio_1607_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1607_1_{"atomic", "", "", ratio_1607_1_, 0, 0};
constexpr const ScaleEntry* scale_1607_[] = {&scale_1607_0_, &scale_1607_1_};
constexpr DefinitionEntry def_1607_{"STBZ2", 0, 1, scale_1607_};
constexpr Ratio ratio_1608_0_[] = {{10, 7}};
constexpr ScaleEntry scale_1608_0_{"XDB2", "", "", ratio_1608_0_, 0, 7};
constexpr Ratio ratio_1608_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1608_1_{"atomic", "", "", ratio_1608_1_, 0, 0};
constexpr const ScaleEntry* scale_1608_[] = {&scale_1608_0_, &scale_1608_1_};
constexpr DefinitionEntry def_1608_{"XDB2", 0, 1, scale_1608_};
constexpr Ratio ratio_1609_0_[] = {{10, 10}};
constexpr ScaleEntry scale_1609_0_{"ZCN2", "", "", ratio_1609_0_, 0, 10};
constexpr Ratio ratio_1609_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1609_1_{"atomic", "", "", ratio_1609_1_, 0, 0};
constexpr const ScaleEntry* scale_1609_[] = {&scale_1609_0_, &scale_1609_1_};
constexpr DefinitionEntry def_1609_{"ZCN2", 0, 1, scale_1609_};
constexpr Ratio ratio_1610_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1610_0_{"BAL2", "", "", ratio_1610_0_, 0, 18};
constexpr Ratio ratio_1610_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1610_1_{"atomic", "", "", ratio_1610_1_, 0, 0};
constexpr const ScaleEntry* scale_1610_[] = {&scale_1610_0_, &scale_1610_1_};
constexpr DefinitionEntry def_1610_{"BAL2", 0, 1, scale_1610_};
constexpr Ratio ratio_1611_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1611_0_{"BAND2", "", "", ratio_1611_0_, 0, 18};
constexpr Ratio ratio_1611_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1611_1_{"atomic", "", "", ratio_1611_1_, 0, 0};
constexpr const ScaleEntry* scale_1611_[] = {&scale_1611_0_, &scale_1611_1_};
constexpr DefinitionEntry def_1611_{"BAND2", 0, 1, scale_1611_};
constexpr Ratio ratio_1612_0_[] = {{10, 8}};
constexpr ScaleEntry scale_1612_0_{"HGT2", "", "", ratio_1612_0_, 0, 8};
constexpr Ratio ratio_1612_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1612_1_{"atomic", "", "", ratio_1612_1_, 0, 0};
constexpr const ScaleEntry* scale_1612_[] = {&scale_1612_0_, &scale_1612_1_};
constexpr DefinitionEntry def_1612_{"HGT2", 0, 1, scale_1612_};
constexpr Ratio ratio_1613_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1613_0_{"SWFL2", "", "", ratio_1613_0_, 0, 18};
constexpr Ratio ratio_1613_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1613_1_{"atomic", "", "", ratio_1613_1_, 0, 0};
constexpr const ScaleEntry* scale_1613_[] = {&scale_1613_0_, &scale_1613_1_};
constexpr DefinitionEntry def_1613_{"SWFL2", 0, 1, scale_1613_};
constexpr Ratio ratio_1614_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1614_0_{"HUB2", "", "", ratio_1614_0_, 0, 18};
constexpr Ratio ratio_1614_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1614_1_{"atomic", "", "", ratio_1614_1_, 0, 0};
constexpr const ScaleEntry* scale_1614_[] = {&scale_1614_0_, &scale_1614_1_};
constexpr DefinitionEntry def_1614_{"HUB2", 0, 1, scale_1614_};
constexpr Ratio ratio_1615_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1615_0_{"ARPA2", "", "", ratio_1615_0_, 0, 18};
constexpr Ratio ratio_1615_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1615_1_{"atomic", "", "", ratio_1615_1_, 0, 0};
constexpr const ScaleEntry* scale_1615_[] = {&scale_1615_0_, &scale_1615_1_};
constexpr DefinitionEntry def_1615_{"ARPA2", 0, 1, scale_1615_};
constexpr Ratio ratio_1616_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1616_0_{"MFTU2", "", "", ratio_1616_0_, 0, 18};
constexpr Ratio ratio_1616_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1616_1_{"atomic", "", "", ratio_1616_1_, 0, 0};
constexpr const ScaleEntry* scale_1616_[] = {&scale_1616_0_, &scale_1616_1_};
constexpr DefinitionEntry def_1616_{"MFTU2", 0, 1, scale_1616_};
constexpr Ratio ratio_1617_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1617_0_{"HLAND2", "", "", ratio_1617_0_, 0, 18};
constexpr Ratio ratio_1617_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1617_1_{"atomic", "", "", ratio_1617_1_, 0, 0};
constexpr const ScaleEntry* scale_1617_[] = {&scale_1617_0_, &scale_1617_1_};
constexpr DefinitionEntry def_1617_{"HLAND2", 0, 1, scale_1617_};
constexpr Ratio ratio_1618_0_[] = {{10, 8}};
constexpr ScaleEntry scale_1618_0_{"CHSB2", "", "", ratio_1618_0_, 0, 8};
constexpr Ratio ratio_1618_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1618_1_{"atomic", "", "", ratio_1618_1_, 0, 0};
constexpr const ScaleEntry* scale_1618_[] = {&scale_1618_0_, &scale_1618_1_};
constexpr DefinitionEntry def_1618_{"CHSB2", 0, 1, scale_1618_};
constexpr Ratio ratio_1619_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1619_0_{"UCAP2", "", "", ratio_1619_0_, 0, 18};
constexpr Ratio ratio_1619_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1619_1_{"atomic", "", "", ratio_1619_1_, 0, 0};
constexpr const ScaleEntry* scale_1619_[] = {&scale_1619_0_, &scale_1619_1_};
constexpr DefinitionEntry def_1619_{"UCAP2", 0, 1, scale_1619_};
constexpr Ratio ratio_1620_0_[] = {{10, 9}};
constexpr ScaleEntry scale_1620_0_{"SOAR2", "", "", ratio_1620_0_, 0, 9};
constexpr Ratio ratio_1620_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1620_1_{"atomic", "", "", ratio_1620_1_, 0, 0};
constexpr const ScaleEntry* scale_1620_[] = {&scale_1620_0_, &scale_1620_1_};
constexpr DefinitionEntry def_1620_{"SOAR2", 0, 1, scale_1620_};
constexpr Ratio ratio_1621_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1621_0_{"BBP2", "", "", ratio_1621_0_, 0, 18};
constexpr Ratio ratio_1621_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1621_1_{"atomic", "", "", ratio_1621_1_, 0, 0};
constexpr const ScaleEntry* scale_1621_[] = {&scale_1621_0_, &scale_1621_1_};
constexpr DefinitionEntry def_1621_{"BBP2", 0, 1, scale_1621_};
constexpr Ratio ratio_1622_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1622_0_{"SOUL3", "", "", ratio_1622_0_, 0, 18};
constexpr Ratio ratio_1622_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1622_1_{"atomic", "", "", ratio_1622_1_, 0, 0};
constexpr const ScaleEntry* scale_1622_[] = {&scale_1622_0_, &scale_1622_1_};
constexpr DefinitionEntry def_1622_{"SOUL3", 0, 1, scale_1622_};
constexpr Ratio ratio_1623_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1623_0_{"XPAT2", "", "", ratio_1623_0_, 0, 18};
constexpr Ratio ratio_1623_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1623_1_{"atomic", "", "", ratio_1623_1_, 0, 0};
constexpr const ScaleEntry* scale_1623_[] = {&scale_1623_0_, &scale_1623_1_};
constexpr DefinitionEntry def_1623_{"XPAT2", 0, 1, scale_1623_};
constexpr Ratio ratio_1624_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1624_0_{"ANC2", "", "", ratio_1624_0_, 0, 18};
constexpr Ratio ratio_1624_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1624_1_{"atomic", "", "", ratio_1624_1_, 0, 0};
constexpr const ScaleEntry* scale_1624_[] = {&scale_1624_0_, &scale_1624_1_};
constexpr DefinitionEntry def_1624_{"ANC2", 0, 1, scale_1624_};
constexpr Ratio ratio_1625_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1625_0_{"L2", "", "", ratio_1625_0_, 0, 18};
constexpr Ratio ratio_1625_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1625_1_{"atomic", "", "", ratio_1625_1_, 0, 0};
constexpr const ScaleEntry* scale_1625_[] = {&scale_1625_0_, &scale_1625_1_};
constexpr DefinitionEntry def_1625_{"L2", 0, 1, scale_1625_};
constexpr Ratio ratio_1626_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1626_0_{"SS2", "", "", ratio_1626_0_, 0, 18};
constexpr Ratio ratio_1626_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1626_1_{"atomic", "", "", ratio_1626_1_, 0, 0};
constexpr const ScaleEntry* scale_1626_[] = {&scale_1626_0_, &scale_1626_1_};
constexpr DefinitionEntry def_1626_{"SS2", 0, 1, scale_1626_};
constexpr Ratio ratio_1627_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1627_0_{"PCT2", "", "", ratio_1627_0_, 0, 18};
constexpr Ratio ratio_1627_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1627_1_{"atomic", "", "", ratio_1627_1_, 0, 0};
constexpr const ScaleEntry* scale_1627_[] = {&scale_1627_0_, &scale_1627_1_};
constexpr DefinitionEntry def_1627_{"PCT2", 0, 1, scale_1627_};
constexpr Ratio ratio_1628_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1628_0_{"BUGS2", "", "", ratio_1628_0_, 0, 18};
constexpr Ratio ratio_1628_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1628_1_{"atomic", "", "", ratio_1628_1_, 0, 0};
constexpr const ScaleEntry* scale_1628_[] = {&scale_1628_0_, &scale_1628_1_};
constexpr DefinitionEntry def_1628_{"BUGS2", 0, 1, scale_1628_};
constexpr Ratio ratio_1629_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1629_0_{"XPB2", "", "", ratio_1629_0_, 0, 18};
constexpr Ratio ratio_1629_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1629_1_{"atomic", "", "", ratio_1629_1_, 0, 0};
constexpr const ScaleEntry* scale_1629_[] = {&scale_1629_0_, &scale_1629_1_};
constexpr DefinitionEntry def_1629_{"XPB2", 0, 1, scale_1629_};
constexpr Ratio ratio_1630_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1630_0_{"XNK2", "", "", ratio_1630_0_, 0, 18};
constexpr Ratio ratio_1630_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1630_1_{"atomic", "", "", ratio_1630_1_, 0, 0};
constexpr const ScaleEntry* scale_1630_[] = {&scale_1630_0_, &scale_1630_1_};
constexpr DefinitionEntry def_1630_{"XNK2", 0, 1, scale_1630_};
constexpr Ratio ratio_1631_0_[] = {{10, 8}};
constexpr ScaleEntry scale_1631_0_{"DUST2", "", "", ratio_1631_0_, 0, 8};
constexpr Ratio ratio_1631_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1631_1_{"atomic", "", "", ratio_1631_1_, 0, 0};
constexpr const ScaleEntry* scale_1631_[] = {&scale_1631_0_, &scale_1631_1_};
constexpr DefinitionEntry def_1631_{"DUST2", 0, 1, scale_1631_};
constexpr Ratio ratio_1632_0_[] = {{10, 4}};
constexpr ScaleEntry scale_1632_0_{"SKULL2", "", "", ratio_1632_0_, 0, 4};
constexpr Ratio ratio_1632_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1632_1_{"atomic", "", "", ratio_1632_1_, 0, 0};
constexpr const ScaleEntry* scale_1632_[] = {&scale_1632_0_, &scale_1632_1_};
constexpr DefinitionEntry def_1632_{"SKULL2", 0, 1, scale_1632_};
constexpr Ratio ratio_1633_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1633_0_{"SPDR2", "", "", ratio_1633_0_, 0, 18};
constexpr Ratio ratio_1633_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1633_1_{"atomic", "", "", ratio_1633_1_, 0, 0};
constexpr const ScaleEntry* scale_1633_[] = {&scale_1633_0_, &scale_1633_1_};
constexpr DefinitionEntry def_1633_{"SPDR2", 0, 1, scale_1633_};
constexpr Ratio ratio_1634_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1634_0_{"DML2", "", "", ratio_1634_0_, 0, 18};
constexpr Ratio ratio_1634_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1634_1_{"atomic", "", "", ratio_1634_1_, 0, 0};
constexpr const ScaleEntry* scale_1634_[] = {&scale_1634_0_, &scale_1634_1_};
constexpr DefinitionEntry def_1634_{"DML2", 0, 1, scale_1634_};
constexpr Ratio ratio_1635_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1635_0_{"CYTR2", "", "", ratio_1635_0_, 0, 18};
constexpr Ratio ratio_1635_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1635_1_{"atomic", "", "", ratio_1635_1_, 0, 0};
constexpr const ScaleEntry* scale_1635_[] = {&scale_1635_0_, &scale_1635_1_};
constexpr DefinitionEntry def_1635_{"CYTR2", 0, 1, scale_1635_};
constexpr Ratio ratio_1636_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1636_0_{"EMTRG2", "", "", ratio_1636_0_, 0, 18};
constexpr Ratio ratio_1636_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1636_1_{"atomic", "", "", ratio_1636_1_, 0, 0};
constexpr const ScaleEntry* scale_1636_[] = {&scale_1636_0_, &scale_1636_1_};
constexpr DefinitionEntry def_1636_{"EMTRG2", 0, 1, scale_1636_};
constexpr Ratio ratio_1637_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1637_0_{"DSD3", "", "", ratio_1637_0_, 0, 18};
constexpr Ratio ratio_1637_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1637_1_{"atomic", "", "", ratio_1637_1_, 0, 0};
constexpr const ScaleEntry* scale_1637_[] = {&scale_1637_0_, &scale_1637_1_};
constexpr DefinitionEntry def_1637_{"DSD3", 0, 1, scale_1637_};
constexpr Ratio ratio_1638_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1638_0_{"YFUEL2", "", "", ratio_1638_0_, 0, 18};
constexpr Ratio ratio_1638_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1638_1_{"atomic", "", "", ratio_1638_1_, 0, 0};
constexpr const ScaleEntry* scale_1638_[] = {&scale_1638_0_, &scale_1638_1_};
constexpr DefinitionEntry def_1638_{"YFUEL2", 0, 1, scale_1638_};
constexpr Ratio ratio_1639_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1639_0_{"WOM2", "", "", ratio_1639_0_, 0, 18};
constexpr Ratio ratio_1639_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1639_1_{"atomic", "", "", ratio_1639_1_, 0, 0};
constexpr const ScaleEntry* scale_1639_[] = {&scale_1639_0_, &scale_1639_1_};
constexpr DefinitionEntry def_1639_{"WOM2", 0, 1, scale_1639_};
constexpr Ratio ratio_1640_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1640_0_{"SNOV2", "", "", ratio_1640_0_, 0, 18};
constexpr Ratio ratio_1640_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1640_1_{"atomic", "", "", ratio_1640_1_, 0, 0};
constexpr const ScaleEntry* scale_1640_[] = {&scale_1640_0_, &scale_1640_1_};
constexpr DefinitionEntry def_1640_{"SNOV2", 0, 1, scale_1640_};
constexpr Ratio ratio_1641_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1641_0_{"BNC2", "", "", ratio_1641_0_, 0, 18};
constexpr Ratio ratio_1641_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1641_1_{"atomic", "", "", ratio_1641_1_, 0, 0};
constexpr const ScaleEntry* scale_1641_[] = {&scale_1641_0_, &scale_1641_1_};
constexpr DefinitionEntry def_1641_{"BNC2", 0, 1, scale_1641_};
constexpr Ratio ratio_1642_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1642_0_{"YFRM2", "", "", ratio_1642_0_, 0, 18};
constexpr Ratio ratio_1642_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1642_1_{"atomic", "", "", ratio_1642_1_, 0, 0};
constexpr const ScaleEntry* scale_1642_[] = {&scale_1642_0_, &scale_1642_1_};
constexpr DefinitionEntry def_1642_{"YFRM2", 0, 1, scale_1642_};
constexpr Ratio ratio_1643_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1643_0_{"STMX2", "", "", ratio_1643_0_, 0, 18};
constexpr Ratio ratio_1643_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1643_1_{"atomic", "", "", ratio_1643_1_, 0, 0};
constexpr const ScaleEntry* scale_1643_[] = {&scale_1643_0_, &scale_1643_1_};
constexpr DefinitionEntry def_1643_{"STMX2", 0, 1, scale_1643_};
constexpr Ratio ratio_1644_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1644_0_{"GYSR2", "", "", ratio_1644_0_, 0, 18};
constexpr Ratio ratio_1644_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1644_1_{"atomic", "", "", ratio_1644_1_, 0, 0};
constexpr const ScaleEntry* scale_1644_[] = {&scale_1644_0_, &scale_1644_1_};
constexpr DefinitionEntry def_1644_{"GYSR2", 0, 1, scale_1644_};
constexpr Ratio ratio_1645_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1645_0_{"FANTA2", "", "", ratio_1645_0_, 0, 18};
constexpr Ratio ratio_1645_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1645_1_{"atomic", "", "", ratio_1645_1_, 0, 0};
constexpr const ScaleEntry* scale_1645_[] = {&scale_1645_0_, &scale_1645_1_};
constexpr DefinitionEntry def_1645_{"FANTA2", 0, 1, scale_1645_};
constexpr Ratio ratio_1646_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1646_0_{"ELF2", "", "", ratio_1646_0_, 0, 18};
constexpr Ratio ratio_1646_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1646_1_{"atomic", "", "", ratio_1646_1_, 0, 0};
constexpr const ScaleEntry* scale_1646_[] = {&scale_1646_0_, &scale_1646_1_};
constexpr DefinitionEntry def_1646_{"ELF2", 0, 1, scale_1646_};
constexpr Ratio ratio_1647_0_[] = {{10, 2}};
constexpr ScaleEntry scale_1647_0_{"ETHMNY2", "", "", ratio_1647_0_, 0, 2};
constexpr Ratio ratio_1647_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1647_1_{"atomic", "", "", ratio_1647_1_, 0, 0};
constexpr const ScaleEntry* scale_1647_[] = {&scale_1647_0_, &scale_1647_1_};
constexpr DefinitionEntry def_1647_{"ETHMNY2", 0, 1, scale_1647_};
constexpr Ratio ratio_1648_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1648_0_{"NYAN2", "", "", ratio_1648_0_, 0, 18};
constexpr Ratio ratio_1648_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1648_1_{"atomic", "", "", ratio_1648_1_, 0, 0};
constexpr const ScaleEntry* scale_1648_[] = {&scale_1648_0_, &scale_1648_1_};
constexpr DefinitionEntry def_1648_{"NYAN2", 0, 1, scale_1648_};
constexpr Ratio ratio_1649_0_[] = {{10, 6}};
constexpr ScaleEntry scale_1649_0_{"XTK2", "", "", ratio_1649_0_, 0, 6};
constexpr Ratio ratio_1649_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1649_1_{"atomic", "", "", ratio_1649_1_, 0, 0};
constexpr const ScaleEntry* scale_1649_[] = {&scale_1649_0_, &scale_1649_1_};
constexpr DefinitionEntry def_1649_{"XTK2", 0, 1, scale_1649_};
constexpr Ratio ratio_1650_0_[] = {{10, 0}};
constexpr ScaleEntry scale_1650_0_{"MSWAP2", "", "", ratio_1650_0_, 0, 0};
constexpr const ScaleEntry* scale_1650_[] = {&scale_1650_0_};
constexpr DefinitionEntry def_1650_{"MSWAP2", 0, 0, scale_1650_};
constexpr Ratio ratio_1651_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1651_0_{"WETH3", "", "", ratio_1651_0_, 0, 18};
constexpr Ratio ratio_1651_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1651_1_{"atomic", "", "", ratio_1651_1_, 0, 0};
constexpr const ScaleEntry* scale_1651_[] = {&scale_1651_0_, &scale_1651_1_};
constexpr DefinitionEntry def_1651_{"WETH3", 0, 1, scale_1651_};
constexpr Ratio ratio_1652_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1652_0_{"OFT2", "", "", ratio_1652_0_, 0, 18};
constexpr Ratio ratio_1652_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1652_1_{"atomic", "", "", ratio_1652_1_, 0, 0};
constexpr const ScaleEntry* scale_1652_[] = {&scale_1652_0_, &scale_1652_1_};
constexpr DefinitionEntry def_1652_{"OFT2", 0, 1, scale_1652_};
constexpr Ratio ratio_1653_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1653_0_{"DUCK3", "", "", ratio_1653_0_, 0, 18};
constexpr Ratio ratio_1653_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1653_1_{"atomic", "", "", ratio_1653_1_, 0, 0};
constexpr const ScaleEntry* scale_1653_[] = {&scale_1653_0_, &scale_1653_1_};
constexpr DefinitionEntry def_1653_{"DUCK3", 0, 1, scale_1653_};
constexpr Ratio ratio_1654_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1654_0_{"XSTAR2", "", "", ratio_1654_0_, 0, 18};
constexpr Ratio ratio_1654_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1654_1_{"atomic", "", "", ratio_1654_1_, 0, 0};
constexpr const ScaleEntry* scale_1654_[] = {&scale_1654_0_, &scale_1654_1_};
constexpr DefinitionEntry def_1654_{"XSTAR2", 0, 1, scale_1654_};
constexpr Ratio ratio_1655_0_[] = {{10, 8}};
constexpr ScaleEntry scale_1655_0_{"HVN2", "", "", ratio_1655_0_, 0, 8};
constexpr Ratio ratio_1655_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1655_1_{"atomic", "", "", ratio_1655_1_, 0, 0};
constexpr const ScaleEntry* scale_1655_[] = {&scale_1655_0_, &scale_1655_1_};
constexpr DefinitionEntry def_1655_{"HVN2", 0, 1, scale_1655_};
constexpr Ratio ratio_1656_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1656_0_{"DONUT2", "", "", ratio_1656_0_, 0, 18};
constexpr Ratio ratio_1656_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1656_1_{"atomic", "", "", ratio_1656_1_, 0, 0};
constexpr const ScaleEntry* scale_1656_[] = {&scale_1656_0_, &scale_1656_1_};
constexpr DefinitionEntry def_1656_{"DONUT2", 0, 1, scale_1656_};
constexpr Ratio ratio_1657_0_[] = {{10, 8}};
constexpr ScaleEntry scale_1657_0_{"CWBTC2", "", "", ratio_1657_0_, 0, 8};
constexpr Ratio ratio_1657_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1657_1_{"atomic", "", "", ratio_1657_1_, 0, 0};
constexpr const ScaleEntry* scale_1657_[] = {&scale_1657_0_, &scale_1657_1_};
constexpr DefinitionEntry def_1657_{"CWBTC2", 0, 1, scale_1657_};
constexpr Ratio ratio_1658_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1658_0_{"AUC2", "", "", ratio_1658_0_, 0, 18};
constexpr Ratio ratio_1658_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1658_1_{"atomic", "", "", ratio_1658_1_, 0, 0};
constexpr const ScaleEntry* scale_1658_[] = {&scale_1658_0_, &scale_1658_1_};
constexpr DefinitionEntry def_1658_{"AUC2", 0, 1, scale_1658_};
constexpr Ratio ratio_1659_0_[] = {{10, 8}};
constexpr ScaleEntry scale_1659_0_{"KICK2", "", "", ratio_1659_0_, 0, 8};
constexpr Ratio ratio_1659_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1659_1_{"atomic", "", "", ratio_1659_1_, 0, 0};
constexpr const ScaleEntry* scale_1659_[] = {&scale_1659_0_, &scale_1659_1_};
constexpr DefinitionEntry def_1659_{"KICK2", 0, 1, scale_1659_};
constexpr Ratio ratio_1660_0_[] = {{10, 4}};
constexpr ScaleEntry scale_1660_0_{"FORCER2", "", "", ratio_1660_0_, 0, 4};
constexpr Ratio ratio_1660_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1660_1_{"atomic", "", "", ratio_1660_1_, 0, 0};
constexpr const ScaleEntry* scale_1660_[] = {&scale_1660_0_, &scale_1660_1_};
constexpr DefinitionEntry def_1660_{"FORCER2", 0, 1, scale_1660_};
constexpr Ratio ratio_1661_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1661_0_{"RAC2", "", "", ratio_1661_0_, 0, 18};
constexpr Ratio ratio_1661_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1661_1_{"atomic", "", "", ratio_1661_1_, 0, 0};
constexpr const ScaleEntry* scale_1661_[] = {&scale_1661_0_, &scale_1661_1_};
constexpr DefinitionEntry def_1661_{"RAC2", 0, 1, scale_1661_};
constexpr Ratio ratio_1662_0_[] = {{10, 8}};
constexpr ScaleEntry scale_1662_0_{"WWGR2", "", "", ratio_1662_0_, 0, 8};
constexpr Ratio ratio_1662_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1662_1_{"atomic", "", "", ratio_1662_1_, 0, 0};
constexpr const ScaleEntry* scale_1662_[] = {&scale_1662_0_, &scale_1662_1_};
constexpr DefinitionEntry def_1662_{"WWGR2", 0, 1, scale_1662_};
constexpr Ratio ratio_1663_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1663_0_{"SCURVE2", "", "", ratio_1663_0_, 0, 18};
constexpr Ratio ratio_1663_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1663_1_{"atomic", "", "", ratio_1663_1_, 0, 0};
constexpr const ScaleEntry* scale_1663_[] = {&scale_1663_0_, &scale_1663_1_};
constexpr DefinitionEntry def_1663_{"SCURVE2", 0, 1, scale_1663_};
constexpr Ratio ratio_1664_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1664_0_{"RSCT2", "", "", ratio_1664_0_, 0, 18};
constexpr Ratio ratio_1664_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1664_1_{"atomic", "", "", ratio_1664_1_, 0, 0};
constexpr const ScaleEntry* scale_1664_[] = {&scale_1664_0_, &scale_1664_1_};
constexpr DefinitionEntry def_1664_{"RSCT2", 0, 1, scale_1664_};
constexpr Ratio ratio_1665_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1665_0_{"TAU2", "", "", ratio_1665_0_, 0, 18};
constexpr Ratio ratio_1665_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1665_1_{"atomic", "", "", ratio_1665_1_, 0, 0};
constexpr const ScaleEntry* scale_1665_[] = {&scale_1665_0_, &scale_1665_1_};
constexpr DefinitionEntry def_1665_{"TAU2", 0, 1, scale_1665_};
constexpr Ratio ratio_1666_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1666_0_{"SASHIMI2", "", "", ratio_1666_0_, 0, 18};
constexpr Ratio ratio_1666_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1666_1_{"atomic", "", "", ratio_1666_1_, 0, 0};
constexpr const ScaleEntry* scale_1666_[] = {&scale_1666_0_, &scale_1666_1_};
constexpr DefinitionEntry def_1666_{"SASHIMI2", 0, 1, scale_1666_};
constexpr Ratio ratio_1667_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1667_0_{"EQUAD2", "", "", ratio_1667_0_, 0, 18};
constexpr Ratio ratio_1667_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1667_1_{"atomic", "", "", ratio_1667_1_, 0, 0};
constexpr const ScaleEntry* scale_1667_[] = {&scale_1667_0_, &scale_1667_1_};
constexpr DefinitionEntry def_1667_{"EQUAD2", 0, 1, scale_1667_};
constexpr Ratio ratio_1668_0_[] = {{10, 9}};
constexpr ScaleEntry scale_1668_0_{"TRI2", "", "", ratio_1668_0_, 0, 9};
constexpr Ratio ratio_1668_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1668_1_{"atomic", "", "", ratio_1668_1_, 0, 0};
constexpr const ScaleEntry* scale_1668_[] = {&scale_1668_0_, &scale_1668_1_};
constexpr DefinitionEntry def_1668_{"TRI2", 0, 1, scale_1668_};
constexpr Ratio ratio_1669_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1669_0_{"CURRY2", "", "", ratio_1669_0_, 0, 18};
constexpr Ratio ratio_1669_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1669_1_{"atomic", "", "", ratio_1669_1_, 0, 0};
constexpr const ScaleEntry* scale_1669_[] = {&scale_1669_0_, &scale_1669_1_};
constexpr DefinitionEntry def_1669_{"CURRY2", 0, 1, scale_1669_};
constexpr Ratio ratio_1670_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1670_0_{"ITS2", "", "", ratio_1670_0_, 0, 18};
constexpr Ratio ratio_1670_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1670_1_{"atomic", "", "", ratio_1670_1_, 0, 0};
constexpr const ScaleEntry* scale_1670_[] = {&scale_1670_0_, &scale_1670_1_};
constexpr DefinitionEntry def_1670_{"ITS2", 0, 1, scale_1670_};
constexpr Ratio ratio_1671_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1671_0_{"ERC20", "", "", ratio_1671_0_, 0, 18};
constexpr Ratio ratio_1671_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1671_1_{"atomic", "", "", ratio_1671_1_, 0, 0};
constexpr const ScaleEntry* scale_1671_[] = {&scale_1671_0_, &scale_1671_1_};
constexpr DefinitionEntry def_1671_{"ERC20", 0, 1, scale_1671_};
constexpr Ratio ratio_1672_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1672_0_{"GTH2", "", "", ratio_1672_0_, 0, 18};
constexpr Ratio ratio_1672_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1672_1_{"atomic", "", "", ratio_1672_1_, 0, 0};
constexpr const ScaleEntry* scale_1672_[] = {&scale_1672_0_, &scale_1672_1_};
constexpr DefinitionEntry def_1672_{"GTH2", 0, 1, scale_1672_};
constexpr Ratio ratio_1673_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1673_0_{"TRND2", "", "", ratio_1673_0_, 0, 18};
constexpr Ratio ratio_1673_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1673_1_{"atomic", "", "", ratio_1673_1_, 0, 0};
constexpr const ScaleEntry* scale_1673_[] = {&scale_1673_0_, &scale_1673_1_};
constexpr DefinitionEntry def_1673_{"TRND2", 0, 1, scale_1673_};
constexpr Ratio ratio_1674_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1674_0_{"ORO2", "", "", ratio_1674_0_, 0, 18};
constexpr Ratio ratio_1674_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1674_1_{"atomic", "", "", ratio_1674_1_, 0, 0};
constexpr const ScaleEntry* scale_1674_[] = {&scale_1674_0_, &scale_1674_1_};
constexpr DefinitionEntry def_1674_{"ORO2", 0, 1, scale_1674_};
constexpr Ratio ratio_1675_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1675_0_{"SGT2", "", "", ratio_1675_0_, 0, 18};
constexpr Ratio ratio_1675_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1675_1_{"atomic", "", "", ratio_1675_1_, 0, 0};
constexpr const ScaleEntry* scale_1675_[] = {&scale_1675_0_, &scale_1675_1_};
constexpr DefinitionEntry def_1675_{"SGT2", 0, 1, scale_1675_};
constexpr Ratio ratio_1676_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1676_0_{"PPP2", "", "", ratio_1676_0_, 0, 18};
constexpr Ratio ratio_1676_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1676_1_{"atomic", "", "", ratio_1676_1_, 0, 0};
constexpr const ScaleEntry* scale_1676_[] = {&scale_1676_0_, &scale_1676_1_};
constexpr DefinitionEntry def_1676_{"PPP2", 0, 1, scale_1676_};
constexpr Ratio ratio_1677_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1677_0_{"CHAIN2", "", "", ratio_1677_0_, 0, 18};
constexpr Ratio ratio_1677_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1677_1_{"atomic", "", "", ratio_1677_1_, 0, 0};
constexpr const ScaleEntry* scale_1677_[] = {&scale_1677_0_, &scale_1677_1_};
constexpr DefinitionEntry def_1677_{"CHAIN2", 0, 1, scale_1677_};
constexpr Ratio ratio_1678_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1678_0_{"COCOS2", "", "", ratio_1678_0_, 0, 18};
constexpr Ratio ratio_1678_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1678_1_{"atomic", "", "", ratio_1678_1_, 0, 0};
constexpr const ScaleEntry* scale_1678_[] = {&scale_1678_0_, &scale_1678_1_};
constexpr DefinitionEntry def_1678_{"COCOS2", 0, 1, scale_1678_};
constexpr Ratio ratio_1679_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1679_0_{"CREDIT2", "", "", ratio_1679_0_, 0, 18};
constexpr Ratio ratio_1679_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1679_1_{"atomic", "", "", ratio_1679_1_, 0, 0};
constexpr const ScaleEntry* scale_1679_[] = {&scale_1679_0_, &scale_1679_1_};
constexpr DefinitionEntry def_1679_{"CREDIT2", 0, 1, scale_1679_};
constexpr Ratio ratio_1680_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1680_0_{"EDR2", "", "", ratio_1680_0_, 0, 18};
constexpr Ratio ratio_1680_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1680_1_{"atomic", "", "", ratio_1680_1_, 0, 0};
constexpr const ScaleEntry* scale_1680_[] = {&scale_1680_0_, &scale_1680_1_};
constexpr DefinitionEntry def_1680_{"EDR2", 0, 1, scale_1680_};
constexpr Ratio ratio_1681_0_[] = {{10, 8}};
constexpr ScaleEntry scale_1681_0_{"TAR2", "", "", ratio_1681_0_, 0, 8};
constexpr Ratio ratio_1681_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1681_1_{"atomic", "", "", ratio_1681_1_, 0, 0};
constexpr const ScaleEntry* scale_1681_[] = {&scale_1681_0_, &scale_1681_1_};
constexpr DefinitionEntry def_1681_{"TAR2", 0, 1, scale_1681_};
constexpr Ratio ratio_1682_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1682_0_{"PTF2", "", "", ratio_1682_0_, 0, 18};
constexpr Ratio ratio_1682_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1682_1_{"atomic", "", "", ratio_1682_1_, 0, 0};
constexpr const ScaleEntry* scale_1682_[] = {&scale_1682_0_, &scale_1682_1_};
constexpr DefinitionEntry def_1682_{"PTF2", 0, 1, scale_1682_};
constexpr Ratio ratio_1683_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1683_0_{"MECHA2", "", "", ratio_1683_0_, 0, 18};
constexpr Ratio ratio_1683_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1683_1_{"atomic", "", "", ratio_1683_1_, 0, 0};
constexpr const ScaleEntry* scale_1683_[] = {&scale_1683_0_, &scale_1683_1_};
constexpr DefinitionEntry def_1683_{"MECHA2", 0, 1, scale_1683_};
constexpr Ratio ratio_1684_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1684_0_{"TDEX2", "", "", ratio_1684_0_, 0, 18};
constexpr Ratio ratio_1684_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1684_1_{"atomic", "", "", ratio_1684_1_, 0, 0};
constexpr const ScaleEntry* scale_1684_[] = {&scale_1684_0_, &scale_1684_1_};
constexpr DefinitionEntry def_1684_{"TDEX2", 0, 1, scale_1684_};
constexpr Ratio ratio_1685_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1685_0_{"FR2", "", "", ratio_1685_0_, 0, 18};
constexpr Ratio ratio_1685_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1685_1_{"atomic", "", "", ratio_1685_1_, 0, 0};
constexpr const ScaleEntry* scale_1685_[] = {&scale_1685_0_, &scale_1685_1_};
constexpr DefinitionEntry def_1685_{"FR2", 0, 1, scale_1685_};
constexpr Ratio ratio_1686_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1686_0_{"DGTX2", "", "", ratio_1686_0_, 0, 18};
constexpr Ratio ratio_1686_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1686_1_{"atomic", "", "", ratio_1686_1_, 0, 0};
constexpr const ScaleEntry* scale_1686_[] = {&scale_1686_0_, &scale_1686_1_};
constexpr DefinitionEntry def_1686_{"DGTX2", 0, 1, scale_1686_};
constexpr Ratio ratio_1687_0_[] = {{10, 8}};
constexpr ScaleEntry scale_1687_0_{"UTY2", "", "", ratio_1687_0_, 0, 8};
constexpr Ratio ratio_1687_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1687_1_{"atomic", "", "", ratio_1687_1_, 0, 0};
constexpr const ScaleEntry* scale_1687_[] = {&scale_1687_0_, &scale_1687_1_};
constexpr DefinitionEntry def_1687_{"UTY2", 0, 1, scale_1687_};
constexpr Ratio ratio_1688_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1688_0_{"DBUND2", "", "", ratio_1688_0_, 0, 18};
constexpr Ratio ratio_1688_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1688_1_{"atomic", "", "", ratio_1688_1_, 0, 0};
constexpr const ScaleEntry* scale_1688_[] = {&scale_1688_0_, &scale_1688_1_};
constexpr DefinitionEntry def_1688_{"DBUND2", 0, 1, scale_1688_};
constexpr Ratio ratio_1689_0_[] = {{10, 9}};
constexpr ScaleEntry scale_1689_0_{"FLOW2", "", "", ratio_1689_0_, 0, 9};
constexpr Ratio ratio_1689_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1689_1_{"atomic", "", "", ratio_1689_1_, 0, 0};
constexpr const ScaleEntry* scale_1689_[] = {&scale_1689_0_, &scale_1689_1_};
constexpr DefinitionEntry def_1689_{"FLOW2", 0, 1, scale_1689_};
constexpr Ratio ratio_1690_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1690_0_{"DIP2", "", "", ratio_1690_0_, 0, 18};
constexpr Ratio ratio_1690_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1690_1_{"atomic", "", "", ratio_1690_1_, 0, 0};
constexpr const ScaleEntry* scale_1690_[] = {&scale_1690_0_, &scale_1690_1_};
constexpr DefinitionEntry def_1690_{"DIP2", 0, 1, scale_1690_};
constexpr Ratio ratio_1691_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1691_0_{"ZZZ2", "", "", ratio_1691_0_, 0, 18};
constexpr Ratio ratio_1691_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1691_1_{"atomic", "", "", ratio_1691_1_, 0, 0};
constexpr const ScaleEntry* scale_1691_[] = {&scale_1691_0_, &scale_1691_1_};
constexpr DefinitionEntry def_1691_{"ZZZ2", 0, 1, scale_1691_};
constexpr Ratio ratio_1692_0_[] = {{10, 8}};
constexpr ScaleEntry scale_1692_0_{"CTG2", "", "", ratio_1692_0_, 0, 8};
constexpr Ratio ratio_1692_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1692_1_{"atomic", "", "", ratio_1692_1_, 0, 0};
constexpr const ScaleEntry* scale_1692_[] = {&scale_1692_0_, &scale_1692_1_};
constexpr DefinitionEntry def_1692_{"CTG2", 0, 1, scale_1692_};
constexpr Ratio ratio_1693_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1693_0_{"HIZ2", "", "", ratio_1693_0_, 0, 18};
constexpr Ratio ratio_1693_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1693_1_{"atomic", "", "", ratio_1693_1_, 0, 0};
constexpr const ScaleEntry* scale_1693_[] = {&scale_1693_0_, &scale_1693_1_};
constexpr DefinitionEntry def_1693_{"HIZ2", 0, 1, scale_1693_};
constexpr Ratio ratio_1694_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1694_0_{"COL2", "", "", ratio_1694_0_, 0, 18};
constexpr Ratio ratio_1694_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1694_1_{"atomic", "", "", ratio_1694_1_, 0, 0};
constexpr const ScaleEntry* scale_1694_[] = {&scale_1694_0_, &scale_1694_1_};
constexpr DefinitionEntry def_1694_{"COL2", 0, 1, scale_1694_};
constexpr Ratio ratio_1695_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1695_0_{"FOX2", "", "", ratio_1695_0_, 0, 18};
constexpr Ratio ratio_1695_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1695_1_{"atomic", "", "", ratio_1695_1_, 0, 0};
constexpr const ScaleEntry* scale_1695_[] = {&scale_1695_0_, &scale_1695_1_};
constexpr DefinitionEntry def_1695_{"FOX2", 0, 1, scale_1695_};
constexpr Ratio ratio_1696_0_[] = {{10, 4}};
constexpr ScaleEntry scale_1696_0_{"NIOX2", "", "", ratio_1696_0_, 0, 4};
constexpr Ratio ratio_1696_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1696_1_{"atomic", "", "", ratio_1696_1_, 0, 0};
constexpr const ScaleEntry* scale_1696_[] = {&scale_1696_0_, &scale_1696_1_};
constexpr DefinitionEntry def_1696_{"NIOX2", 0, 1, scale_1696_};
constexpr Ratio ratio_1697_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1697_0_{"UPP2", "", "", ratio_1697_0_, 0, 18};
constexpr Ratio ratio_1697_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1697_1_{"atomic", "", "", ratio_1697_1_, 0, 0};
constexpr const ScaleEntry* scale_1697_[] = {&scale_1697_0_, &scale_1697_1_};
constexpr DefinitionEntry def_1697_{"UPP2", 0, 1, scale_1697_};
constexpr Ratio ratio_1698_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1698_0_{"FAST2", "", "", ratio_1698_0_, 0, 18};
constexpr Ratio ratio_1698_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1698_1_{"atomic", "", "", ratio_1698_1_, 0, 0};
constexpr const ScaleEntry* scale_1698_[] = {&scale_1698_0_, &scale_1698_1_};
constexpr DefinitionEntry def_1698_{"FAST2", 0, 1, scale_1698_};
constexpr Ratio ratio_1699_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1699_0_{"KPER2", "", "", ratio_1699_0_, 0, 18};
constexpr Ratio ratio_1699_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1699_1_{"atomic", "", "", ratio_1699_1_, 0, 0};
constexpr const ScaleEntry* scale_1699_[] = {&scale_1699_0_, &scale_1699_1_};
constexpr DefinitionEntry def_1699_{"KPER2", 0, 1, scale_1699_};
constexpr Ratio ratio_1700_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1700_0_{"GRAP2", "", "", ratio_1700_0_, 0, 18};
constexpr Ratio ratio_1700_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1700_1_{"atomic", "", "", ratio_1700_1_, 0, 0};
constexpr const ScaleEntry* scale_1700_[] = {&scale_1700_0_, &scale_1700_1_};
constexpr DefinitionEntry def_1700_{"GRAP2", 0, 1, scale_1700_};
constexpr Ratio ratio_1701_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1701_0_{"IFX24", "", "", ratio_1701_0_, 0, 18};
constexpr Ratio ratio_1701_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1701_1_{"atomic", "", "", ratio_1701_1_, 0, 0};
constexpr const ScaleEntry* scale_1701_[] = {&scale_1701_0_, &scale_1701_1_};
constexpr DefinitionEntry def_1701_{"IFX24", 0, 1, scale_1701_};
constexpr Ratio ratio_1702_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1702_0_{"SEED2", "", "", ratio_1702_0_, 0, 18};
constexpr Ratio ratio_1702_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1702_1_{"atomic", "", "", ratio_1702_1_, 0, 0};
constexpr const ScaleEntry* scale_1702_[] = {&scale_1702_0_, &scale_1702_1_};
constexpr DefinitionEntry def_1702_{"SEED2", 0, 1, scale_1702_};
constexpr Ratio ratio_1703_0_[] = {{10, 8}};
constexpr ScaleEntry scale_1703_0_{"ORME2", "", "", ratio_1703_0_, 0, 8};
constexpr Ratio ratio_1703_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1703_1_{"atomic", "", "", ratio_1703_1_, 0, 0};
constexpr const ScaleEntry* scale_1703_[] = {&scale_1703_0_, &scale_1703_1_};
constexpr DefinitionEntry def_1703_{"ORME2", 0, 1, scale_1703_};
constexpr Ratio ratio_1704_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1704_0_{"NYAN3", "", "", ratio_1704_0_, 0, 18};
constexpr Ratio ratio_1704_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1704_1_{"atomic", "", "", ratio_1704_1_, 0, 0};
constexpr const ScaleEntry* scale_1704_[] = {&scale_1704_0_, &scale_1704_1_};
constexpr DefinitionEntry def_1704_{"NYAN3", 0, 1, scale_1704_};
constexpr Ratio ratio_1705_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1705_0_{"HYPEBET2", "", "", ratio_1705_0_, 0, 18};
constexpr Ratio ratio_1705_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1705_1_{"atomic", "", "", ratio_1705_1_, 0, 0};
constexpr const ScaleEntry* scale_1705_[] = {&scale_1705_0_, &scale_1705_1_};
constexpr DefinitionEntry def_1705_{"HYPEBET2", 0, 1, scale_1705_};
constexpr Ratio ratio_1706_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1706_0_{"AMLT2", "", "", ratio_1706_0_, 0, 18};
constexpr Ratio ratio_1706_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1706_1_{"atomic", "", "", ratio_1706_1_, 0, 0};
constexpr const ScaleEntry* scale_1706_[] = {&scale_1706_0_, &scale_1706_1_};
constexpr DefinitionEntry def_1706_{"AMLT2", 0, 1, scale_1706_};
constexpr Ratio ratio_1707_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1707_0_{"DHT2", "", "", ratio_1707_0_, 0, 18};
constexpr Ratio ratio_1707_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1707_1_{"atomic", "", "", ratio_1707_1_, 0, 0};
constexpr const ScaleEntry* scale_1707_[] = {&scale_1707_0_, &scale_1707_1_};
constexpr DefinitionEntry def_1707_{"DHT2", 0, 1, scale_1707_};
constexpr Ratio ratio_1708_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1708_0_{"SEEN2", "", "", ratio_1708_0_, 0, 18};
constexpr Ratio ratio_1708_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1708_1_{"atomic", "", "", ratio_1708_1_, 0, 0};
constexpr const ScaleEntry* scale_1708_[] = {&scale_1708_0_, &scale_1708_1_};
constexpr DefinitionEntry def_1708_{"SEEN2", 0, 1, scale_1708_};
constexpr Ratio ratio_1709_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1709_0_{"FFYI2", "", "", ratio_1709_0_, 0, 18};
constexpr Ratio ratio_1709_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1709_1_{"atomic", "", "", ratio_1709_1_, 0, 0};
constexpr const ScaleEntry* scale_1709_[] = {&scale_1709_0_, &scale_1709_1_};
constexpr DefinitionEntry def_1709_{"FFYI2", 0, 1, scale_1709_};
constexpr Ratio ratio_1710_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1710_0_{"CRD2", "", "", ratio_1710_0_, 0, 18};
constexpr Ratio ratio_1710_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1710_1_{"atomic", "", "", ratio_1710_1_, 0, 0};
constexpr const ScaleEntry* scale_1710_[] = {&scale_1710_0_, &scale_1710_1_};
constexpr DefinitionEntry def_1710_{"CRD2", 0, 1, scale_1710_};
constexpr Ratio ratio_1711_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1711_0_{"ACPT2", "", "", ratio_1711_0_, 0, 18};
constexpr Ratio ratio_1711_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1711_1_{"atomic", "", "", ratio_1711_1_, 0, 0};
constexpr const ScaleEntry* scale_1711_[] = {&scale_1711_0_, &scale_1711_1_};
constexpr DefinitionEntry def_1711_{"ACPT2", 0, 1, scale_1711_};
constexpr Ratio ratio_1712_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1712_0_{"ANRX2", "", "", ratio_1712_0_, 0, 18};
constexpr Ratio ratio_1712_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1712_1_{"atomic", "", "", ratio_1712_1_, 0, 0};
constexpr const ScaleEntry* scale_1712_[] = {&scale_1712_0_, &scale_1712_1_};
constexpr DefinitionEntry def_1712_{"ANRX2", 0, 1, scale_1712_};
constexpr Ratio ratio_1713_0_[] = {{10, 8}};
constexpr ScaleEntry scale_1713_0_{"R34P2", "", "", ratio_1713_0_, 0, 8};
constexpr Ratio ratio_1713_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1713_1_{"atomic", "", "", ratio_1713_1_, 0, 0};
constexpr const ScaleEntry* scale_1713_[] = {&scale_1713_0_, &scale_1713_1_};
constexpr DefinitionEntry def_1713_{"R34P2", 0, 1, scale_1713_};
constexpr Ratio ratio_1714_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1714_0_{"PAYOU2", "", "", ratio_1714_0_, 0, 18};
constexpr Ratio ratio_1714_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1714_1_{"atomic", "", "", ratio_1714_1_, 0, 0};
constexpr const ScaleEntry* scale_1714_[] = {&scale_1714_0_, &scale_1714_1_};
constexpr DefinitionEntry def_1714_{"PAYOU2", 0, 1, scale_1714_};
constexpr Ratio ratio_1715_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1715_0_{"WING2", "", "", ratio_1715_0_, 0, 18};
constexpr Ratio ratio_1715_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1715_1_{"atomic", "", "", ratio_1715_1_, 0, 0};
constexpr const ScaleEntry* scale_1715_[] = {&scale_1715_0_, &scale_1715_1_};
constexpr DefinitionEntry def_1715_{"WING2", 0, 1, scale_1715_};
constexpr Ratio ratio_1716_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1716_0_{"KOBE2", "", "", ratio_1716_0_, 0, 18};
constexpr Ratio ratio_1716_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1716_1_{"atomic", "", "", ratio_1716_1_, 0, 0};
constexpr const ScaleEntry* scale_1716_[] = {&scale_1716_0_, &scale_1716_1_};
constexpr DefinitionEntry def_1716_{"KOBE2", 0, 1, scale_1716_};
constexpr Ratio ratio_1717_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1717_0_{"ROOT2", "", "", ratio_1717_0_, 0, 18};
constexpr Ratio ratio_1717_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1717_1_{"atomic", "", "", ratio_1717_1_, 0, 0};
constexpr const ScaleEntry* scale_1717_[] = {&scale_1717_0_, &scale_1717_1_};
constexpr DefinitionEntry def_1717_{"ROOT2", 0, 1, scale_1717_};
constexpr Ratio ratio_1718_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1718_0_{"NFT2", "", "", ratio_1718_0_, 0, 18};
constexpr Ratio ratio_1718_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1718_1_{"atomic", "", "", ratio_1718_1_, 0, 0};
constexpr const ScaleEntry* scale_1718_[] = {&scale_1718_0_, &scale_1718_1_};
constexpr DefinitionEntry def_1718_{"NFT2", 0, 1, scale_1718_};
constexpr Ratio ratio_1719_0_[] = {{10, 6}};
constexpr ScaleEntry scale_1719_0_{"TRST2", "", "", ratio_1719_0_, 0, 6};
constexpr Ratio ratio_1719_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1719_1_{"atomic", "", "", ratio_1719_1_, 0, 0};
constexpr const ScaleEntry* scale_1719_[] = {&scale_1719_0_, &scale_1719_1_};
constexpr DefinitionEntry def_1719_{"TRST2", 0, 1, scale_1719_};
constexpr Ratio ratio_1720_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1720_0_{"EMOJI2", "", "", ratio_1720_0_, 0, 18};
constexpr Ratio ratio_1720_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1720_1_{"atomic", "", "", ratio_1720_1_, 0, 0};
constexpr const ScaleEntry* scale_1720_[] = {&scale_1720_0_, &scale_1720_1_};
constexpr DefinitionEntry def_1720_{"EMOJI2", 0, 1, scale_1720_};
constexpr Ratio ratio_1721_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1721_0_{"ASTRO2", "", "", ratio_1721_0_, 0, 18};
constexpr Ratio ratio_1721_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1721_1_{"atomic", "", "", ratio_1721_1_, 0, 0};
constexpr const ScaleEntry* scale_1721_[] = {&scale_1721_0_, &scale_1721_1_};
constexpr DefinitionEntry def_1721_{"ASTRO2", 0, 1, scale_1721_};
constexpr Ratio ratio_1722_0_[] = {{10, 8}};
constexpr ScaleEntry scale_1722_0_{"MVEDA2", "", "", ratio_1722_0_, 0, 8};
constexpr Ratio ratio_1722_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1722_1_{"atomic", "", "", ratio_1722_1_, 0, 0};
constexpr const ScaleEntry* scale_1722_[] = {&scale_1722_0_, &scale_1722_1_};
constexpr DefinitionEntry def_1722_{"MVEDA2", 0, 1, scale_1722_};
constexpr Ratio ratio_1723_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1723_0_{"VGT2", "", "", ratio_1723_0_, 0, 18};
constexpr Ratio ratio_1723_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1723_1_{"atomic", "", "", ratio_1723_1_, 0, 0};
constexpr const ScaleEntry* scale_1723_[] = {&scale_1723_0_, &scale_1723_1_};
constexpr DefinitionEntry def_1723_{"VGT2", 0, 1, scale_1723_};
constexpr Ratio ratio_1724_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1724_0_{"SWAP2", "", "", ratio_1724_0_, 0, 18};
constexpr Ratio ratio_1724_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1724_1_{"atomic", "", "", ratio_1724_1_, 0, 0};
constexpr const ScaleEntry* scale_1724_[] = {&scale_1724_0_, &scale_1724_1_};
constexpr DefinitionEntry def_1724_{"SWAP2", 0, 1, scale_1724_};
constexpr Ratio ratio_1725_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1725_0_{"NEC2", "", "", ratio_1725_0_, 0, 18};
constexpr Ratio ratio_1725_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1725_1_{"atomic", "", "", ratio_1725_1_, 0, 0};
constexpr const ScaleEntry* scale_1725_[] = {&scale_1725_0_, &scale_1725_1_};
constexpr DefinitionEntry def_1725_{"NEC2", 0, 1, scale_1725_};
constexpr Ratio ratio_1726_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1726_0_{"BTMX2", "", "", ratio_1726_0_, 0, 18};
constexpr Ratio ratio_1726_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1726_1_{"atomic", "", "", ratio_1726_1_, 0, 0};
constexpr const ScaleEntry* scale_1726_[] = {&scale_1726_0_, &scale_1726_1_};
constexpr DefinitionEntry def_1726_{"BTMX2", 0, 1, scale_1726_};
constexpr Ratio ratio_1727_0_[] = {{10, 8}};
constexpr ScaleEntry scale_1727_0_{"MIS2", "", "", ratio_1727_0_, 0, 8};
constexpr Ratio ratio_1727_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1727_1_{"atomic", "", "", ratio_1727_1_, 0, 0};
constexpr const ScaleEntry* scale_1727_[] = {&scale_1727_0_, &scale_1727_1_};
constexpr DefinitionEntry def_1727_{"MIS2", 0, 1, scale_1727_};
constexpr Ratio ratio_1728_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1728_0_{"YFOS2", "", "", ratio_1728_0_, 0, 18};
constexpr Ratio ratio_1728_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1728_1_{"atomic", "", "", ratio_1728_1_, 0, 0};
constexpr const ScaleEntry* scale_1728_[] = {&scale_1728_0_, &scale_1728_1_};
constexpr DefinitionEntry def_1728_{"YFOS2", 0, 1, scale_1728_};
constexpr Ratio ratio_1729_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1729_0_{"ANJ2", "", "", ratio_1729_0_, 0, 18};
constexpr Ratio ratio_1729_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1729_1_{"atomic", "", "", ratio_1729_1_, 0, 0};
constexpr const ScaleEntry* scale_1729_[] = {&scale_1729_0_, &scale_1729_1_};
constexpr DefinitionEntry def_1729_{"ANJ2", 0, 1, scale_1729_};
constexpr Ratio ratio_1730_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1730_0_{"TARM2", "", "", ratio_1730_0_, 0, 18};
constexpr Ratio ratio_1730_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1730_1_{"atomic", "", "", ratio_1730_1_, 0, 0};
constexpr const ScaleEntry* scale_1730_[] = {&scale_1730_0_, &scale_1730_1_};
constexpr DefinitionEntry def_1730_{"TARM2", 0, 1, scale_1730_};
constexpr Ratio ratio_1731_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1731_0_{"CRBN2", "", "", ratio_1731_0_, 0, 18};
constexpr Ratio ratio_1731_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1731_1_{"atomic", "", "", ratio_1731_1_, 0, 0};
constexpr const ScaleEntry* scale_1731_[] = {&scale_1731_0_, &scale_1731_1_};
constexpr DefinitionEntry def_1731_{"CRBN2", 0, 1, scale_1731_};
constexpr Ratio ratio_1732_0_[] = {{10, 6}};
constexpr ScaleEntry scale_1732_0_{"GR2", "", "", ratio_1732_0_, 0, 6};
constexpr Ratio ratio_1732_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1732_1_{"atomic", "", "", ratio_1732_1_, 0, 0};
constexpr const ScaleEntry* scale_1732_[] = {&scale_1732_0_, &scale_1732_1_};
constexpr DefinitionEntry def_1732_{"GR2", 0, 1, scale_1732_};
constexpr Ratio ratio_1733_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1733_0_{"YFILD2", "", "", ratio_1733_0_, 0, 18};
constexpr Ratio ratio_1733_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1733_1_{"atomic", "", "", ratio_1733_1_, 0, 0};
constexpr const ScaleEntry* scale_1733_[] = {&scale_1733_0_, &scale_1733_1_};
constexpr DefinitionEntry def_1733_{"YFILD2", 0, 1, scale_1733_};
constexpr Ratio ratio_1734_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1734_0_{"DFS2", "", "", ratio_1734_0_, 0, 18};
constexpr Ratio ratio_1734_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1734_1_{"atomic", "", "", ratio_1734_1_, 0, 0};
constexpr const ScaleEntry* scale_1734_[] = {&scale_1734_0_, &scale_1734_1_};
constexpr DefinitionEntry def_1734_{"DFS2", 0, 1, scale_1734_};
constexpr Ratio ratio_1735_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1735_0_{"EDO2", "", "", ratio_1735_0_, 0, 18};
constexpr Ratio ratio_1735_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1735_1_{"atomic", "", "", ratio_1735_1_, 0, 0};
constexpr const ScaleEntry* scale_1735_[] = {&scale_1735_0_, &scale_1735_1_};
constexpr DefinitionEntry def_1735_{"EDO2", 0, 1, scale_1735_};
constexpr Ratio ratio_1736_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1736_0_{"YFFI2", "", "", ratio_1736_0_, 0, 18};
constexpr Ratio ratio_1736_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1736_1_{"atomic", "", "", ratio_1736_1_, 0, 0};
constexpr const ScaleEntry* scale_1736_[] = {&scale_1736_0_, &scale_1736_1_};
constexpr DefinitionEntry def_1736_{"YFFI2", 0, 1, scale_1736_};
constexpr Ratio ratio_1737_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1737_0_{"BEPRO2", "", "", ratio_1737_0_, 0, 18};
constexpr Ratio ratio_1737_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1737_1_{"atomic", "", "", ratio_1737_1_, 0, 0};
constexpr const ScaleEntry* scale_1737_[] = {&scale_1737_0_, &scale_1737_1_};
constexpr DefinitionEntry def_1737_{"BEPRO2", 0, 1, scale_1737_};
constexpr Ratio ratio_1738_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1738_0_{"CBIX7", "", "", ratio_1738_0_, 0, 18};
constexpr Ratio ratio_1738_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1738_1_{"atomic", "", "", ratio_1738_1_, 0, 0};
constexpr const ScaleEntry* scale_1738_[] = {&scale_1738_0_, &scale_1738_1_};
constexpr DefinitionEntry def_1738_{"CBIX7", 0, 1, scale_1738_};
constexpr Ratio ratio_1739_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1739_0_{"ONIGIRI2", "", "", ratio_1739_0_, 0, 18};
constexpr Ratio ratio_1739_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1739_1_{"atomic", "", "", ratio_1739_1_, 0, 0};
constexpr const ScaleEntry* scale_1739_[] = {&scale_1739_0_, &scale_1739_1_};
constexpr DefinitionEntry def_1739_{"ONIGIRI2", 0, 1, scale_1739_};
constexpr Ratio ratio_1740_0_[] = {{10, 8}};
constexpr ScaleEntry scale_1740_0_{"BSC2", "", "", ratio_1740_0_, 0, 8};
constexpr Ratio ratio_1740_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1740_1_{"atomic", "", "", ratio_1740_1_, 0, 0};
constexpr const ScaleEntry* scale_1740_[] = {&scale_1740_0_, &scale_1740_1_};
constexpr DefinitionEntry def_1740_{"BSC2", 0, 1, scale_1740_};
constexpr Ratio ratio_1741_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1741_0_{"UNDB2", "", "", ratio_1741_0_, 0, 18};
constexpr Ratio ratio_1741_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1741_1_{"atomic", "", "", ratio_1741_1_, 0, 0};
constexpr const ScaleEntry* scale_1741_[] = {&scale_1741_0_, &scale_1741_1_};
constexpr DefinitionEntry def_1741_{"UNDB2", 0, 1, scale_1741_};
constexpr Ratio ratio_1742_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1742_0_{"ROT2", "", "", ratio_1742_0_, 0, 18};
constexpr Ratio ratio_1742_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1742_1_{"atomic", "", "", ratio_1742_1_, 0, 0};
constexpr const ScaleEntry* scale_1742_[] = {&scale_1742_0_, &scale_1742_1_};
constexpr DefinitionEntry def_1742_{"ROT2", 0, 1, scale_1742_};
constexpr Ratio ratio_1743_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1743_0_{"YLAND2", "", "", ratio_1743_0_, 0, 18};
constexpr Ratio ratio_1743_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1743_1_{"atomic", "", "", ratio_1743_1_, 0, 0};
constexpr const ScaleEntry* scale_1743_[] = {&scale_1743_0_, &scale_1743_1_};
constexpr DefinitionEntry def_1743_{"YLAND2", 0, 1, scale_1743_};
constexpr Ratio ratio_1744_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1744_0_{"TOL2", "", "", ratio_1744_0_, 0, 18};
constexpr Ratio ratio_1744_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1744_1_{"atomic", "", "", ratio_1744_1_, 0, 0};
constexpr const ScaleEntry* scale_1744_[] = {&scale_1744_0_, &scale_1744_1_};
constexpr DefinitionEntry def_1744_{"TOL2", 0, 1, scale_1744_};
constexpr Ratio ratio_1745_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1745_0_{"TVK2", "", "", ratio_1745_0_, 0, 18};
constexpr Ratio ratio_1745_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1745_1_{"atomic", "", "", ratio_1745_1_, 0, 0};
constexpr const ScaleEntry* scale_1745_[] = {&scale_1745_0_, &scale_1745_1_};
constexpr DefinitionEntry def_1745_{"TVK2", 0, 1, scale_1745_};
constexpr Ratio ratio_1746_0_[] = {{10, 4}};
constexpr ScaleEntry scale_1746_0_{"RFR2", "", "", ratio_1746_0_, 0, 4};
constexpr Ratio ratio_1746_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1746_1_{"atomic", "", "", ratio_1746_1_, 0, 0};
constexpr const ScaleEntry* scale_1746_[] = {&scale_1746_0_, &scale_1746_1_};
constexpr DefinitionEntry def_1746_{"RFR2", 0, 1, scale_1746_};
constexpr Ratio ratio_1747_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1747_0_{"YMEN2", "", "", ratio_1747_0_, 0, 18};
constexpr Ratio ratio_1747_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1747_1_{"atomic", "", "", ratio_1747_1_, 0, 0};
constexpr const ScaleEntry* scale_1747_[] = {&scale_1747_0_, &scale_1747_1_};
constexpr DefinitionEntry def_1747_{"YMEN2", 0, 1, scale_1747_};
constexpr Ratio ratio_1748_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1748_0_{"ETHYS2", "", "", ratio_1748_0_, 0, 18};
constexpr Ratio ratio_1748_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1748_1_{"atomic", "", "", ratio_1748_1_, 0, 0};
constexpr const ScaleEntry* scale_1748_[] = {&scale_1748_0_, &scale_1748_1_};
constexpr DefinitionEntry def_1748_{"ETHYS2", 0, 1, scale_1748_};
constexpr Ratio ratio_1749_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1749_0_{"RUG2", "", "", ratio_1749_0_, 0, 18};
constexpr Ratio ratio_1749_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1749_1_{"atomic", "", "", ratio_1749_1_, 0, 0};
constexpr const ScaleEntry* scale_1749_[] = {&scale_1749_0_, &scale_1749_1_};
constexpr DefinitionEntry def_1749_{"RUG2", 0, 1, scale_1749_};
constexpr Ratio ratio_1750_0_[] = {{10, 4}};
constexpr ScaleEntry scale_1750_0_{"UOS2", "", "", ratio_1750_0_, 0, 4};
constexpr Ratio ratio_1750_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1750_1_{"atomic", "", "", ratio_1750_1_, 0, 0};
constexpr const ScaleEntry* scale_1750_[] = {&scale_1750_0_, &scale_1750_1_};
constexpr DefinitionEntry def_1750_{"UOS2", 0, 1, scale_1750_};
constexpr Ratio ratio_1751_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1751_0_{"MCX2", "", "", ratio_1751_0_, 0, 18};
constexpr Ratio ratio_1751_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1751_1_{"atomic", "", "", ratio_1751_1_, 0, 0};
constexpr const ScaleEntry* scale_1751_[] = {&scale_1751_0_, &scale_1751_1_};
constexpr DefinitionEntry def_1751_{"MCX2", 0, 1, scale_1751_};
constexpr Ratio ratio_1752_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1752_0_{"UNOS2", "", "", ratio_1752_0_, 0, 18};
constexpr Ratio ratio_1752_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1752_1_{"atomic", "", "", ratio_1752_1_, 0, 0};
constexpr const ScaleEntry* scale_1752_[] = {&scale_1752_0_, &scale_1752_1_};
constexpr DefinitionEntry def_1752_{"UNOS2", 0, 1, scale_1752_};
constexpr Ratio ratio_1753_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1753_0_{"ETHY2", "", "", ratio_1753_0_, 0, 18};
constexpr Ratio ratio_1753_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1753_1_{"atomic", "", "", ratio_1753_1_, 0, 0};
constexpr const ScaleEntry* scale_1753_[] = {&scale_1753_0_, &scale_1753_1_};
constexpr DefinitionEntry def_1753_{"ETHY2", 0, 1, scale_1753_};
constexpr Ratio ratio_1754_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1754_0_{"FSD2", "", "", ratio_1754_0_, 0, 18};
constexpr Ratio ratio_1754_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1754_1_{"atomic", "", "", ratio_1754_1_, 0, 0};
constexpr const ScaleEntry* scale_1754_[] = {&scale_1754_0_, &scale_1754_1_};
constexpr DefinitionEntry def_1754_{"FSD2", 0, 1, scale_1754_};
constexpr Ratio ratio_1755_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1755_0_{"LUNA2", "", "", ratio_1755_0_, 0, 18};
constexpr Ratio ratio_1755_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1755_1_{"atomic", "", "", ratio_1755_1_, 0, 0};
constexpr const ScaleEntry* scale_1755_[] = {&scale_1755_0_, &scale_1755_1_};
constexpr DefinitionEntry def_1755_{"LUNA2", 0, 1, scale_1755_};
constexpr Ratio ratio_1756_0_[] = {{10, 16}};
constexpr ScaleEntry scale_1756_0_{"BZKY2", "", "", ratio_1756_0_, 0, 16};
constexpr Ratio ratio_1756_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1756_1_{"atomic", "", "", ratio_1756_1_, 0, 0};
constexpr const ScaleEntry* scale_1756_[] = {&scale_1756_0_, &scale_1756_1_};
constexpr DefinitionEntry def_1756_{"BZKY2", 0, 1, scale_1756_};
constexpr Ratio ratio_1757_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1757_0_{"RGT2", "", "", ratio_1757_0_, 0, 18};
constexpr Ratio ratio_1757_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1757_1_{"atomic", "", "", ratio_1757_1_, 0, 0};
constexpr const ScaleEntry* scale_1757_[] = {&scale_1757_0_, &scale_1757_1_};
constexpr DefinitionEntry def_1757_{"RGT2", 0, 1, scale_1757_};
constexpr Ratio ratio_1758_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1758_0_{"LQD2", "", "", ratio_1758_0_, 0, 18};
constexpr Ratio ratio_1758_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1758_1_{"atomic", "", "", ratio_1758_1_, 0, 0};
constexpr const ScaleEntry* scale_1758_[] = {&scale_1758_0_, &scale_1758_1_};
constexpr DefinitionEntry def_1758_{"LQD2", 0, 1, scale_1758_};
constexpr Ratio ratio_1759_0_[] = {{10, 2}};
constexpr ScaleEntry scale_1759_0_{"DTUBE2", "", "", ratio_1759_0_, 0, 2};
constexpr Ratio ratio_1759_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1759_1_{"atomic", "", "", ratio_1759_1_, 0, 0};
constexpr const ScaleEntry* scale_1759_[] = {&scale_1759_0_, &scale_1759_1_};
constexpr DefinitionEntry def_1759_{"DTUBE2", 0, 1, scale_1759_};
constexpr Ratio ratio_1760_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1760_0_{"BONDLY2", "", "", ratio_1760_0_, 0, 18};
constexpr Ratio ratio_1760_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1760_1_{"atomic", "", "", ratio_1760_1_, 0, 0};
constexpr const ScaleEntry* scale_1760_[] = {&scale_1760_0_, &scale_1760_1_};
constexpr DefinitionEntry def_1760_{"BONDLY2", 0, 1, scale_1760_};
constexpr Ratio ratio_1761_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1761_0_{"TKP2", "", "", ratio_1761_0_, 0, 18};
constexpr Ratio ratio_1761_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1761_1_{"atomic", "", "", ratio_1761_1_, 0, 0};
constexpr const ScaleEntry* scale_1761_[] = {&scale_1761_0_, &scale_1761_1_};
constexpr DefinitionEntry def_1761_{"TKP2", 0, 1, scale_1761_};
constexpr Ratio ratio_1762_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1762_0_{"ONG2", "", "", ratio_1762_0_, 0, 18};
constexpr Ratio ratio_1762_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1762_1_{"atomic", "", "", ratio_1762_1_, 0, 0};
constexpr const ScaleEntry* scale_1762_[] = {&scale_1762_0_, &scale_1762_1_};
constexpr DefinitionEntry def_1762_{"ONG2", 0, 1, scale_1762_};
constexpr Ratio ratio_1763_0_[] = {{10, 0}};
constexpr ScaleEntry scale_1763_0_{"IUT2", "", "", ratio_1763_0_, 0, 0};
constexpr const ScaleEntry* scale_1763_[] = {&scale_1763_0_};
constexpr DefinitionEntry def_1763_{"IUT2", 0, 0, scale_1763_};
constexpr Ratio ratio_1764_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1764_0_{"DETS2", "", "", ratio_1764_0_, 0, 18};
constexpr Ratio ratio_1764_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1764_1_{"atomic", "", "", ratio_1764_1_, 0, 0};
constexpr const ScaleEntry* scale_1764_[] = {&scale_1764_0_, &scale_1764_1_};
constexpr DefinitionEntry def_1764_{"DETS2", 0, 1, scale_1764_};
constexpr Ratio ratio_1765_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1765_0_{"YFIVE2", "", "", ratio_1765_0_, 0, 18};
constexpr Ratio ratio_1765_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1765_1_{"atomic", "", "", ratio_1765_1_, 0, 0};
constexpr const ScaleEntry* scale_1765_[] = {&scale_1765_0_, &scale_1765_1_};
constexpr DefinitionEntry def_1765_{"YFIVE2", 0, 1, scale_1765_};
constexpr Ratio ratio_1766_0_[] = {{10, 16}};
constexpr ScaleEntry scale_1766_0_{"AMR2", "", "", ratio_1766_0_, 0, 16};
constexpr Ratio ratio_1766_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1766_1_{"atomic", "", "", ratio_1766_1_, 0, 0};
constexpr const ScaleEntry* scale_1766_[] = {&scale_1766_0_, &scale_1766_1_};
constexpr DefinitionEntry def_1766_{"AMR2", 0, 1, scale_1766_};
constexpr Ratio ratio_1767_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1767_0_{"C8", "", "", ratio_1767_0_, 0, 18};
constexpr Ratio ratio_1767_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1767_1_{"atomic", "", "", ratio_1767_1_, 0, 0};
constexpr const ScaleEntry* scale_1767_[] = {&scale_1767_0_, &scale_1767_1_};
constexpr DefinitionEntry def_1767_{"C8", 0, 1, scale_1767_};
constexpr Ratio ratio_1768_0_[] = {{10, 9}};
constexpr ScaleEntry scale_1768_0_{"AMPL2", "", "", ratio_1768_0_, 0, 9};
constexpr Ratio ratio_1768_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1768_1_{"atomic", "", "", ratio_1768_1_, 0, 0};
constexpr const ScaleEntry* scale_1768_[] = {&scale_1768_0_, &scale_1768_1_};
constexpr DefinitionEntry def_1768_{"AMPL2", 0, 1, scale_1768_};
constexpr Ratio ratio_1769_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1769_0_{"ELEC2", "", "", ratio_1769_0_, 0, 18};
constexpr Ratio ratio_1769_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1769_1_{"atomic", "", "", ratio_1769_1_, 0, 0};
constexpr const ScaleEntry* scale_1769_[] = {&scale_1769_0_, &scale_1769_1_};
constexpr DefinitionEntry def_1769_{"ELEC2", 0, 1, scale_1769_};
constexpr Ratio ratio_1770_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1770_0_{"CND2", "", "", ratio_1770_0_, 0, 18};
constexpr Ratio ratio_1770_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1770_1_{"atomic", "", "", ratio_1770_1_, 0, 0};
constexpr const ScaleEntry* scale_1770_[] = {&scale_1770_0_, &scale_1770_1_};
constexpr DefinitionEntry def_1770_{"CND2", 0, 1, scale_1770_};
constexpr Ratio ratio_1771_0_[] = {{10, 8}};
constexpr ScaleEntry scale_1771_0_{"XRPC2", "", "", ratio_1771_0_, 0, 8};
constexpr Ratio ratio_1771_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1771_1_{"atomic", "", "", ratio_1771_1_, 0, 0};
constexpr const ScaleEntry* scale_1771_[] = {&scale_1771_0_, &scale_1771_1_};
constexpr DefinitionEntry def_1771_{"XRPC2", 0, 1, scale_1771_};
constexpr Ratio ratio_1772_0_[] = {{10, 9}};
constexpr ScaleEntry scale_1772_0_{"PSI2", "", "", ratio_1772_0_, 0, 9};
constexpr Ratio ratio_1772_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1772_1_{"atomic", "", "", ratio_1772_1_, 0, 0};
constexpr const ScaleEntry* scale_1772_[] = {&scale_1772_0_, &scale_1772_1_};
constexpr DefinitionEntry def_1772_{"PSI2", 0, 1, scale_1772_};
constexpr Ratio ratio_1773_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1773_0_{"BST2", "", "", ratio_1773_0_, 0, 18};
constexpr Ratio ratio_1773_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1773_1_{"atomic", "", "", ratio_1773_1_, 0, 0};
constexpr const ScaleEntry* scale_1773_[] = {&scale_1773_0_, &scale_1773_1_};
constexpr DefinitionEntry def_1773_{"BST2", 0, 1, scale_1773_};
constexpr Ratio ratio_1774_0_[] = {{10, 8}};
constexpr ScaleEntry scale_1774_0_{"PPT2", "", "", ratio_1774_0_, 0, 8};
constexpr Ratio ratio_1774_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1774_1_{"atomic", "", "", ratio_1774_1_, 0, 0};
constexpr const ScaleEntry* scale_1774_[] = {&scale_1774_0_, &scale_1774_1_};
constexpr DefinitionEntry def_1774_{"PPT2", 0, 1, scale_1774_};
constexpr Ratio ratio_1775_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1775_0_{"RENFIL2", "", "", ratio_1775_0_, 0, 18};
constexpr Ratio ratio_1775_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1775_1_{"atomic", "", "", ratio_1775_1_, 0, 0};
constexpr const ScaleEntry* scale_1775_[] = {&scale_1775_0_, &scale_1775_1_};
constexpr DefinitionEntry def_1775_{"RENFIL2", 0, 1, scale_1775_};
constexpr Ratio ratio_1776_0_[] = {{10, 8}};
constexpr ScaleEntry scale_1776_0_{"MEME2", "", "", ratio_1776_0_, 0, 8};
constexpr Ratio ratio_1776_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1776_1_{"atomic", "", "", ratio_1776_1_, 0, 0};
constexpr const ScaleEntry* scale_1776_[] = {&scale_1776_0_, &scale_1776_1_};
constexpr DefinitionEntry def_1776_{"MEME2", 0, 1, scale_1776_};
constexpr Ratio ratio_1777_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1777_0_{"FTX2", "", "", ratio_1777_0_, 0, 18};
constexpr Ratio ratio_1777_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1777_1_{"atomic", "", "", ratio_1777_1_, 0, 0};
constexpr const ScaleEntry* scale_1777_[] = {&scale_1777_0_, &scale_1777_1_};
constexpr DefinitionEntry def_1777_{"FTX2", 0, 1, scale_1777_};
constexpr Ratio ratio_1778_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1778_0_{"ZOMBIE2", "", "", ratio_1778_0_, 0, 18};
constexpr Ratio ratio_1778_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1778_1_{"atomic", "", "", ratio_1778_1_, 0, 0};
constexpr const ScaleEntry* scale_1778_[] = {&scale_1778_0_, &scale_1778_1_};
constexpr DefinitionEntry def_1778_{"ZOMBIE2", 0, 1, scale_1778_};
constexpr Ratio ratio_1779_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1779_0_{"PAN3", "", "", ratio_1779_0_, 0, 18};
constexpr Ratio ratio_1779_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1779_1_{"atomic", "", "", ratio_1779_1_, 0, 0};
constexpr const ScaleEntry* scale_1779_[] = {&scale_1779_0_, &scale_1779_1_};
constexpr DefinitionEntry def_1779_{"PAN3", 0, 1, scale_1779_};
constexpr Ratio ratio_1780_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1780_0_{"WDP2", "", "", ratio_1780_0_, 0, 18};
constexpr Ratio ratio_1780_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1780_1_{"atomic", "", "", ratio_1780_1_, 0, 0};
constexpr const ScaleEntry* scale_1780_[] = {&scale_1780_0_, &scale_1780_1_};
constexpr DefinitionEntry def_1780_{"WDP2", 0, 1, scale_1780_};
constexpr Ratio ratio_1781_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1781_0_{"YFR2", "", "", ratio_1781_0_, 0, 18};
constexpr Ratio ratio_1781_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1781_1_{"atomic", "", "", ratio_1781_1_, 0, 0};
constexpr const ScaleEntry* scale_1781_[] = {&scale_1781_0_, &scale_1781_1_};
constexpr DefinitionEntry def_1781_{"YFR2", 0, 1, scale_1781_};
constexpr Ratio ratio_1782_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1782_0_{"ESH2", "", "", ratio_1782_0_, 0, 18};
constexpr Ratio ratio_1782_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1782_1_{"atomic", "", "", ratio_1782_1_, 0, 0};
constexpr const ScaleEntry* scale_1782_[] = {&scale_1782_0_, &scale_1782_1_};
constexpr DefinitionEntry def_1782_{"ESH2", 0, 1, scale_1782_};
constexpr Ratio ratio_1783_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1783_0_{"OMC2", "", "", ratio_1783_0_, 0, 18};
constexpr Ratio ratio_1783_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1783_1_{"atomic", "", "", ratio_1783_1_, 0, 0};
constexpr const ScaleEntry* scale_1783_[] = {&scale_1783_0_, &scale_1783_1_};
constexpr DefinitionEntry def_1783_{"OMC2", 0, 1, scale_1783_};
constexpr Ratio ratio_1784_0_[] = {{10, 16}};
constexpr ScaleEntry scale_1784_0_{"EXNT2", "", "", ratio_1784_0_, 0, 16};
constexpr Ratio ratio_1784_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1784_1_{"atomic", "", "", ratio_1784_1_, 0, 0};
constexpr const ScaleEntry* scale_1784_[] = {&scale_1784_0_, &scale_1784_1_};
constexpr DefinitionEntry def_1784_{"EXNT2", 0, 1, scale_1784_};
constexpr Ratio ratio_1785_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1785_0_{"AHF2", "", "", ratio_1785_0_, 0, 18};
constexpr Ratio ratio_1785_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1785_1_{"atomic", "", "", ratio_1785_1_, 0, 0};
constexpr const ScaleEntry* scale_1785_[] = {&scale_1785_0_, &scale_1785_1_};
constexpr DefinitionEntry def_1785_{"AHF2", 0, 1, scale_1785_};
constexpr Ratio ratio_1786_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1786_0_{"HYVE2", "", "", ratio_1786_0_, 0, 18};
constexpr Ratio ratio_1786_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1786_1_{"atomic", "", "", ratio_1786_1_, 0, 0};
constexpr const ScaleEntry* scale_1786_[] = {&scale_1786_0_, &scale_1786_1_};
constexpr DefinitionEntry def_1786_{"HYVE2", 0, 1, scale_1786_};
constexpr Ratio ratio_1787_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1787_0_{"PYLON2", "", "", ratio_1787_0_, 0, 18};
constexpr Ratio ratio_1787_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1787_1_{"atomic", "", "", ratio_1787_1_, 0, 0};
constexpr const ScaleEntry* scale_1787_[] = {&scale_1787_0_, &scale_1787_1_};
constexpr DefinitionEntry def_1787_{"PYLON2", 0, 1, scale_1787_};
constexpr Ratio ratio_1788_0_[] = {{10, 4}};
constexpr ScaleEntry scale_1788_0_{"XPR2", "", "", ratio_1788_0_, 0, 4};
constexpr Ratio ratio_1788_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1788_1_{"atomic", "", "", ratio_1788_1_, 0, 0};
constexpr const ScaleEntry* scale_1788_[] = {&scale_1788_0_, &scale_1788_1_};
constexpr DefinitionEntry def_1788_{"XPR2", 0, 1, scale_1788_};
constexpr Ratio ratio_1789_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1789_0_{"YG2", "", "", ratio_1789_0_, 0, 18};
constexpr Ratio ratio_1789_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1789_1_{"atomic", "", "", ratio_1789_1_, 0, 0};
constexpr const ScaleEntry* scale_1789_[] = {&scale_1789_0_, &scale_1789_1_};
constexpr DefinitionEntry def_1789_{"YG2", 0, 1, scale_1789_};
constexpr Ratio ratio_1790_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1790_0_{"DAOFI2", "", "", ratio_1790_0_, 0, 18};
constexpr Ratio ratio_1790_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1790_1_{"atomic", "", "", ratio_1790_1_, 0, 0};
constexpr const ScaleEntry* scale_1790_[] = {&scale_1790_0_, &scale_1790_1_};
constexpr DefinitionEntry def_1790_{"DAOFI2", 0, 1, scale_1790_};
constexpr Ratio ratio_1791_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1791_0_{"PLU2", "", "", ratio_1791_0_, 0, 18};
constexpr Ratio ratio_1791_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1791_1_{"atomic", "", "", ratio_1791_1_, 0, 0};
constexpr const ScaleEntry* scale_1791_[] = {&scale_1791_0_, &scale_1791_1_};
constexpr DefinitionEntry def_1791_{"PLU2", 0, 1, scale_1791_};
constexpr Ratio ratio_1792_0_[] = {{10, 4}};
constexpr ScaleEntry scale_1792_0_{"AFDLT2", "", "", ratio_1792_0_, 0, 4};
constexpr Ratio ratio_1792_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1792_1_{"atomic", "", "", ratio_1792_1_, 0, 0};
constexpr const ScaleEntry* scale_1792_[] = {&scale_1792_0_, &scale_1792_1_};
constexpr DefinitionEntry def_1792_{"AFDLT2", 0, 1, scale_1792_};
constexpr Ratio ratio_1793_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1793_0_{"RZN2", "", "", ratio_1793_0_, 0, 18};
constexpr Ratio ratio_1793_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1793_1_{"atomic", "", "", ratio_1793_1_, 0, 0};
constexpr const ScaleEntry* scale_1793_[] = {&scale_1793_0_, &scale_1793_1_};
constexpr DefinitionEntry def_1793_{"RZN2", 0, 1, scale_1793_};
constexpr Ratio ratio_1794_0_[] = {{10, 9}};
constexpr ScaleEntry scale_1794_0_{"ZORA2", "", "", ratio_1794_0_, 0, 9};
constexpr Ratio ratio_1794_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1794_1_{"atomic", "", "", ratio_1794_1_, 0, 0};
constexpr const ScaleEntry* scale_1794_[] = {&scale_1794_0_, &scale_1794_1_};
constexpr DefinitionEntry def_1794_{"ZORA2", 0, 1, scale_1794_};
constexpr Ratio ratio_1795_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1795_0_{"ONC2", "", "", ratio_1795_0_, 0, 18};
constexpr Ratio ratio_1795_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1795_1_{"atomic", "", "", ratio_1795_1_, 0, 0};
constexpr const ScaleEntry* scale_1795_[] = {&scale_1795_0_, &scale_1795_1_};
constexpr DefinitionEntry def_1795_{"ONC2", 0, 1, scale_1795_};
constexpr Ratio ratio_1796_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1796_0_{"USE2", "", "", ratio_1796_0_, 0, 18};
constexpr Ratio ratio_1796_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1796_1_{"atomic", "", "", ratio_1796_1_, 0, 0};
constexpr const ScaleEntry* scale_1796_[] = {&scale_1796_0_, &scale_1796_1_};
constexpr DefinitionEntry def_1796_{"USE2", 0, 1, scale_1796_};
constexpr Ratio ratio_1797_0_[] = {{10, 2}};
constexpr ScaleEntry scale_1797_0_{"SHR2", "", "", ratio_1797_0_, 0, 2};
constexpr Ratio ratio_1797_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1797_1_{"atomic", "", "", ratio_1797_1_, 0, 0};
constexpr const ScaleEntry* scale_1797_[] = {&scale_1797_0_, &scale_1797_1_};
constexpr DefinitionEntry def_1797_{"SHR2", 0, 1, scale_1797_};
constexpr Ratio ratio_1798_0_[] = {{10, 19}};
constexpr ScaleEntry scale_1798_0_{"NMT2", "", "", ratio_1798_0_, 0, 19};
constexpr Ratio ratio_1798_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1798_1_{"atomic", "", "", ratio_1798_1_, 0, 0};
constexpr const ScaleEntry* scale_1798_[] = {&scale_1798_0_, &scale_1798_1_};
constexpr DefinitionEntry def_1798_{"NMT2", 0, 1, scale_1798_};
constexpr Ratio ratio_1799_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1799_0_{"FGP2", "", "", ratio_1799_0_, 0, 18};
constexpr Ratio ratio_1799_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1799_1_{"atomic", "", "", ratio_1799_1_, 0, 0};
constexpr const ScaleEntry* scale_1799_[] = {&scale_1799_0_, &scale_1799_1_};
constexpr DefinitionEntry def_1799_{"FGP2", 0, 1, scale_1799_};
constexpr Ratio ratio_1800_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1800_0_{"YSR2", "", "", ratio_1800_0_, 0, 18};
constexpr Ratio ratio_1800_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1800_1_{"atomic", "", "", ratio_1800_1_, 0, 0};
constexpr const ScaleEntry* scale_1800_[] = {&scale_1800_0_, &scale_1800_1_};
constexpr DefinitionEntry def_1800_{"YSR2", 0, 1, scale_1800_};
constexpr Ratio ratio_1801_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1801_0_{"TST2", "", "", ratio_1801_0_, 0, 18};
constexpr Ratio ratio_1801_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1801_1_{"atomic", "", "", ratio_1801_1_, 0, 0};
constexpr const ScaleEntry* scale_1801_[] = {&scale_1801_0_, &scale_1801_1_};
constexpr DefinitionEntry def_1801_{"TST2", 0, 1, scale_1801_};
constexpr Ratio ratio_1802_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1802_0_{"KAI2", "", "", ratio_1802_0_, 0, 18};
constexpr Ratio ratio_1802_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1802_1_{"atomic", "", "", ratio_1802_1_, 0, 0};
constexpr const ScaleEntry* scale_1802_[] = {&scale_1802_0_, &scale_1802_1_};
constexpr DefinitionEntry def_1802_{"KAI2", 0, 1, scale_1802_};
constexpr Ratio ratio_1803_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1803_0_{"CRDT2", "", "", ratio_1803_0_, 0, 18};
constexpr Ratio ratio_1803_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1803_1_{"atomic", "", "", ratio_1803_1_, 0, 0};
constexpr const ScaleEntry* scale_1803_[] = {&scale_1803_0_, &scale_1803_1_};
constexpr DefinitionEntry def_1803_{"CRDT2", 0, 1, scale_1803_};
constexpr Ratio ratio_1804_0_[] = {{10, 0}};
constexpr ScaleEntry scale_1804_0_{"ATRI2", "", "", ratio_1804_0_, 0, 0};
constexpr const ScaleEntry* scale_1804_[] = {&scale_1804_0_};
constexpr DefinitionEntry def_1804_{"ATRI2", 0, 0, scale_1804_};
constexpr Ratio ratio_1805_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1805_0_{"OPCT2", "", "", ratio_1805_0_, 0, 18};
constexpr Ratio ratio_1805_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1805_1_{"atomic", "", "", ratio_1805_1_, 0, 0};
constexpr const ScaleEntry* scale_1805_[] = {&scale_1805_0_, &scale_1805_1_};
constexpr DefinitionEntry def_1805_{"OPCT2", 0, 1, scale_1805_};
constexpr Ratio ratio_1806_0_[] = {{10, 2}};
constexpr ScaleEntry scale_1806_0_{"EURS2", "", "", ratio_1806_0_, 0, 2};
constexpr Ratio ratio_1806_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1806_1_{"atomic", "", "", ratio_1806_1_, 0, 0};
constexpr const ScaleEntry* scale_1806_[] = {&scale_1806_0_, &scale_1806_1_};
constexpr DefinitionEntry def_1806_{"EURS2", 0, 1, scale_1806_};
constexpr Ratio ratio_1807_0_[] = {{10, 8}};
constexpr ScaleEntry scale_1807_0_{"AGS2", "", "", ratio_1807_0_, 0, 8};
constexpr Ratio ratio_1807_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1807_1_{"atomic", "", "", ratio_1807_1_, 0, 0};
constexpr const ScaleEntry* scale_1807_[] = {&scale_1807_0_, &scale_1807_1_};
constexpr DefinitionEntry def_1807_{"AGS2", 0, 1, scale_1807_};
constexpr Ratio ratio_1808_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1808_0_{"BEAST2", "", "", ratio_1808_0_, 0, 18};
constexpr Ratio ratio_1808_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1808_1_{"atomic", "", "", ratio_1808_1_, 0, 0};
constexpr const ScaleEntry* scale_1808_[] = {&scale_1808_0_, &scale_1808_1_};
constexpr DefinitionEntry def_1808_{"BEAST2", 0, 1, scale_1808_};
constexpr Ratio ratio_1809_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1809_0_{"UWL2", "", "", ratio_1809_0_, 0, 18};
constexpr Ratio ratio_1809_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1809_1_{"atomic", "", "", ratio_1809_1_, 0, 0};
constexpr const ScaleEntry* scale_1809_[] = {&scale_1809_0_, &scale_1809_1_};
constexpr DefinitionEntry def_1809_{"UWL2", 0, 1, scale_1809_};
constexpr Ratio ratio_1810_0_[] = {{10, 6}};
constexpr ScaleEntry scale_1810_0_{"FNT2", "", "", ratio_1810_0_, 0, 6};
constexpr Ratio ratio_1810_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1810_1_{"atomic", "", "", ratio_1810_1_, 0, 0};
constexpr const ScaleEntry* scale_1810_[] = {&scale_1810_0_, &scale_1810_1_};
constexpr DefinitionEntry def_1810_{"FNT2", 0, 1, scale_1810_};
constexpr Ratio ratio_1811_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1811_0_{"UTK2", "", "", ratio_1811_0_, 0, 18};
constexpr Ratio ratio_1811_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1811_1_{"atomic", "", "", ratio_1811_1_, 0, 0};
constexpr const ScaleEntry* scale_1811_[] = {&scale_1811_0_, &scale_1811_1_};
constexpr DefinitionEntry def_1811_{"UTK2", 0, 1, scale_1811_};
constexpr Ratio ratio_1812_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1812_0_{"YLD2", "", "", ratio_1812_0_, 0, 18};
constexpr Ratio ratio_1812_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1812_1_{"atomic", "", "", ratio_1812_1_, 0, 0};
constexpr const ScaleEntry* scale_1812_[] = {&scale_1812_0_, &scale_1812_1_};
constexpr DefinitionEntry def_1812_{"YLD2", 0, 1, scale_1812_};
constexpr Ratio ratio_1813_0_[] = {{10, 4}};
constexpr ScaleEntry scale_1813_0_{"HUE2", "", "", ratio_1813_0_, 0, 4};
constexpr Ratio ratio_1813_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1813_1_{"atomic", "", "", ratio_1813_1_, 0, 0};
constexpr const ScaleEntry* scale_1813_[] = {&scale_1813_0_, &scale_1813_1_};
constexpr DefinitionEntry def_1813_{"HUE2", 0, 1, scale_1813_};
constexpr Ratio ratio_1814_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1814_0_{"TEN3", "", "", ratio_1814_0_, 0, 18};
constexpr Ratio ratio_1814_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1814_1_{"atomic", "", "", ratio_1814_1_, 0, 0};
constexpr const ScaleEntry* scale_1814_[] = {&scale_1814_0_, &scale_1814_1_};
constexpr DefinitionEntry def_1814_{"TEN3", 0, 1, scale_1814_};
constexpr Ratio ratio_1815_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1815_0_{"TRUSD2", "", "", ratio_1815_0_, 0, 18};
constexpr Ratio ratio_1815_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1815_1_{"atomic", "", "", ratio_1815_1_, 0, 0};
constexpr const ScaleEntry* scale_1815_[] = {&scale_1815_0_, &scale_1815_1_};
constexpr DefinitionEntry def_1815_{"TRUSD2", 0, 1, scale_1815_};
constexpr Ratio ratio_1816_0_[] = {{10, 15}};
constexpr ScaleEntry scale_1816_0_{"HBT2", "", "", ratio_1816_0_, 0, 15};
constexpr Ratio ratio_1816_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1816_1_{"atomic", "", "", ratio_1816_1_, 0, 0};
constexpr const ScaleEntry* scale_1816_[] = {&scale_1816_0_, &scale_1816_1_};
constexpr DefinitionEntry def_1816_{"HBT2", 0, 1, scale_1816_};
constexpr Ratio ratio_1817_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1817_0_{"KNC2", "", "", ratio_1817_0_, 0, 18};
constexpr Ratio ratio_1817_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1817_1_{"atomic", "", "", ratio_1817_1_, 0, 0};
constexpr const ScaleEntry* scale_1817_[] = {&scale_1817_0_, &scale_1817_1_};
constexpr DefinitionEntry def_1817_{"KNC2", 0, 1, scale_1817_};
constexpr Ratio ratio_1818_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1818_0_{"MEXP2", "", "", ratio_1818_0_, 0, 18};
constexpr Ratio ratio_1818_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1818_1_{"atomic", "", "", ratio_1818_1_, 0, 0};
constexpr const ScaleEntry* scale_1818_[] = {&scale_1818_0_, &scale_1818_1_};
constexpr DefinitionEntry def_1818_{"MEXP2", 0, 1, scale_1818_};
constexpr Ratio ratio_1819_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1819_0_{"DEXE2", "", "", ratio_1819_0_, 0, 18};
constexpr Ratio ratio_1819_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1819_1_{"atomic", "", "", ratio_1819_1_, 0, 0};
constexpr const ScaleEntry* scale_1819_[] = {&scale_1819_0_, &scale_1819_1_};
constexpr DefinitionEntry def_1819_{"DEXE2", 0, 1, scale_1819_};
constexpr Ratio ratio_1820_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1820_0_{"STPT2", "", "", ratio_1820_0_, 0, 18};
constexpr Ratio ratio_1820_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1820_1_{"atomic", "", "", ratio_1820_1_, 0, 0};
constexpr const ScaleEntry* scale_1820_[] = {&scale_1820_0_, &scale_1820_1_};
constexpr DefinitionEntry def_1820_{"STPT2", 0, 1, scale_1820_};
constexpr Ratio ratio_1821_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1821_0_{"HTRE2", "", "", ratio_1821_0_, 0, 18};
constexpr Ratio ratio_1821_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1821_1_{"atomic", "", "", ratio_1821_1_, 0, 0};
constexpr const ScaleEntry* scale_1821_[] = {&scale_1821_0_, &scale_1821_1_};
constexpr DefinitionEntry def_1821_{"HTRE2", 0, 1, scale_1821_};
constexpr Ratio ratio_1822_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1822_0_{"WIS2", "", "", ratio_1822_0_, 0, 18};
constexpr Ratio ratio_1822_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1822_1_{"atomic", "", "", ratio_1822_1_, 0, 0};
constexpr const ScaleEntry* scale_1822_[] = {&scale_1822_0_, &scale_1822_1_};
constexpr DefinitionEntry def_1822_{"WIS2", 0, 1, scale_1822_};
constexpr Ratio ratio_1823_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1823_0_{"VRA2", "", "", ratio_1823_0_, 0, 18};
constexpr Ratio ratio_1823_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1823_1_{"atomic", "", "", ratio_1823_1_, 0, 0};
constexpr const ScaleEntry* scale_1823_[] = {&scale_1823_0_, &scale_1823_1_};
constexpr DefinitionEntry def_1823_{"VRA2", 0, 1, scale_1823_};
constexpr Ratio ratio_1824_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1824_0_{"MFT2", "", "", ratio_1824_0_, 0, 18};
constexpr Ratio ratio_1824_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1824_1_{"atomic", "", "", ratio_1824_1_, 0, 0};
constexpr const ScaleEntry* scale_1824_[] = {&scale_1824_0_, &scale_1824_1_};
constexpr DefinitionEntry def_1824_{"MFT2", 0, 1, scale_1824_};
constexpr Ratio ratio_1825_0_[] = {{10, 8}};
constexpr ScaleEntry scale_1825_0_{"HUSD2", "", "", ratio_1825_0_, 0, 8};
constexpr Ratio ratio_1825_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1825_1_{"atomic", "", "", ratio_1825_1_, 0, 0};
constexpr const ScaleEntry* scale_1825_[] = {&scale_1825_0_, &scale_1825_1_};
constexpr DefinitionEntry def_1825_{"HUSD2", 0, 1, scale_1825_};
constexpr Ratio ratio_1826_0_[] = {{10, 4}};
constexpr ScaleEntry scale_1826_0_{"IZI2", "", "", ratio_1826_0_, 0, 4};
constexpr Ratio ratio_1826_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1826_1_{"atomic", "", "", ratio_1826_1_, 0, 0};
constexpr const ScaleEntry* scale_1826_[] = {&scale_1826_0_, &scale_1826_1_};
constexpr DefinitionEntry def_1826_{"IZI2", 0, 1, scale_1826_};
constexpr Ratio ratio_1827_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1827_0_{"YCURVE2", "", "", ratio_1827_0_, 0, 18};
constexpr Ratio ratio_1827_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1827_1_{"atomic", "", "", ratio_1827_1_, 0, 0};
constexpr const ScaleEntry* scale_1827_[] = {&scale_1827_0_, &scale_1827_1_};
constexpr DefinitionEntry def_1827_{"YCURVE2", 0, 1, scale_1827_};
constexpr Ratio ratio_1828_0_[] = {{10, 8}};
constexpr ScaleEntry scale_1828_0_{"CUBE2", "", "", ratio_1828_0_, 0, 8};
constexpr Ratio ratio_1828_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1828_1_{"atomic", "", "", ratio_1828_1_, 0, 0};
constexpr const ScaleEntry* scale_1828_[] = {&scale_1828_0_, &scale_1828_1_};
constexpr DefinitionEntry def_1828_{"CUBE2", 0, 1, scale_1828_};
constexpr Ratio ratio_1829_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1829_0_{"STETH3", "", "stETH", ratio_1829_0_, 0, 18};
constexpr Ratio ratio_1829_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1829_1_{"atomic", "", "", ratio_1829_1_, 0, 0};
constexpr const ScaleEntry* scale_1829_[] = {&scale_1829_0_, &scale_1829_1_};
constexpr DefinitionEntry def_1829_{"STETH3", 0, 1, scale_1829_};
constexpr Ratio ratio_1830_0_[] = {{10, 4}};
constexpr ScaleEntry scale_1830_0_{"KARMA2", "", "", ratio_1830_0_, 0, 4};
constexpr Ratio ratio_1830_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1830_1_{"atomic", "", "", ratio_1830_1_, 0, 0};
constexpr const ScaleEntry* scale_1830_[] = {&scale_1830_0_, &scale_1830_1_};
constexpr DefinitionEntry def_1830_{"KARMA2", 0, 1, scale_1830_};
constexpr Ratio ratio_1831_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1831_0_{"TRIB2", "", "", ratio_1831_0_, 0, 18};
constexpr Ratio ratio_1831_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1831_1_{"atomic", "", "", ratio_1831_1_, 0, 0};
constexpr const ScaleEntry* scale_1831_[] = {&scale_1831_0_, &scale_1831_1_};
constexpr DefinitionEntry def_1831_{"TRIB2", 0, 1, scale_1831_};
constexpr Ratio ratio_1832_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1832_0_{"ONX2", "", "", ratio_1832_0_, 0, 18};
constexpr Ratio ratio_1832_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1832_1_{"atomic", "", "", ratio_1832_1_, 0, 0};
constexpr const ScaleEntry* scale_1832_[] = {&scale_1832_0_, &scale_1832_1_};
constexpr DefinitionEntry def_1832_{"ONX2", 0, 1, scale_1832_};
constexpr Ratio ratio_1833_0_[] = {{10, 8}};
constexpr ScaleEntry scale_1833_0_{"ZUM2", "", "", ratio_1833_0_, 0, 8};
constexpr Ratio ratio_1833_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1833_1_{"atomic", "", "", ratio_1833_1_, 0, 0};
constexpr const ScaleEntry* scale_1833_[] = {&scale_1833_0_, &scale_1833_1_};
constexpr DefinitionEntry def_1833_{"ZUM2", 0, 1, scale_1833_};
constexpr Ratio ratio_1834_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1834_0_{"RFR3", "", "", ratio_1834_0_, 0, 18};
constexpr Ratio ratio_1834_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1834_1_{"atomic", "", "", ratio_1834_1_, 0, 0};
constexpr const ScaleEntry* scale_1834_[] = {&scale_1834_0_, &scale_1834_1_};
constexpr DefinitionEntry def_1834_{"RFR3", 0, 1, scale_1834_};
constexpr Ratio ratio_1835_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1835_0_{"ENCORE2", "", "", ratio_1835_0_, 0, 18};
constexpr Ratio ratio_1835_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1835_1_{"atomic", "", "", ratio_1835_1_, 0, 0};
constexpr const ScaleEntry* scale_1835_[] = {&scale_1835_0_, &scale_1835_1_};
constexpr DefinitionEntry def_1835_{"ENCORE2", 0, 1, scale_1835_};
constexpr Ratio ratio_1836_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1836_0_{"TMC2", "", "", ratio_1836_0_, 0, 18};
constexpr Ratio ratio_1836_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1836_1_{"atomic", "", "", ratio_1836_1_, 0, 0};
constexpr const ScaleEntry* scale_1836_[] = {&scale_1836_0_, &scale_1836_1_};
constexpr DefinitionEntry def_1836_{"TMC2", 0, 1, scale_1836_};
constexpr Ratio ratio_1837_0_[] = {{10, 9}};
constexpr ScaleEntry scale_1837_0_{"RMPL2", "", "", ratio_1837_0_, 0, 9};
constexpr Ratio ratio_1837_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1837_1_{"atomic", "", "", ratio_1837_1_, 0, 0};
constexpr const ScaleEntry* scale_1837_[] = {&scale_1837_0_, &scale_1837_1_};
constexpr DefinitionEntry def_1837_{"RMPL2", 0, 1, scale_1837_};
constexpr Ratio ratio_1838_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1838_0_{"BOX2", "", "", ratio_1838_0_, 0, 18};
constexpr Ratio ratio_1838_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1838_1_{"atomic", "", "", ratio_1838_1_, 0, 0};
constexpr const ScaleEntry* scale_1838_[] = {&scale_1838_0_, &scale_1838_1_};
constexpr DefinitionEntry def_1838_{"BOX2", 0, 1, scale_1838_};
constexpr Ratio ratio_1839_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1839_0_{"SDEFI2", "", "", ratio_1839_0_, 0, 18};
constexpr Ratio ratio_1839_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1839_1_{"atomic", "", "", ratio_1839_1_, 0, 0};
constexpr const ScaleEntry* scale_1839_[] = {&scale_1839_0_, &scale_1839_1_};
constexpr DefinitionEntry def_1839_{"SDEFI2", 0, 1, scale_1839_};
constexpr Ratio ratio_1840_0_[] = {{10, 8}};
constexpr ScaleEntry scale_1840_0_{"XCUR2", "", "", ratio_1840_0_, 0, 8};
constexpr Ratio ratio_1840_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1840_1_{"atomic", "", "", ratio_1840_1_, 0, 0};
constexpr const ScaleEntry* scale_1840_[] = {&scale_1840_0_, &scale_1840_1_};
constexpr DefinitionEntry def_1840_{"XCUR2", 0, 1, scale_1840_};
constexpr Ratio ratio_1841_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1841_0_{"SHIP2", "", "", ratio_1841_0_, 0, 18};
constexpr Ratio ratio_1841_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1841_1_{"atomic", "", "", ratio_1841_1_, 0, 0};
constexpr const ScaleEntry* scale_1841_[] = {&scale_1841_0_, &scale_1841_1_};
constexpr DefinitionEntry def_1841_{"SHIP2", 0, 1, scale_1841_};
constexpr Ratio ratio_1842_0_[] = {{10, 8}};
constexpr ScaleEntry scale_1842_0_{"PUX2", "", "", ratio_1842_0_, 0, 8};
constexpr Ratio ratio_1842_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1842_1_{"atomic", "", "", ratio_1842_1_, 0, 0};
constexpr const ScaleEntry* scale_1842_[] = {&scale_1842_0_, &scale_1842_1_};
constexpr DefinitionEntry def_1842_{"PUX2", 0, 1, scale_1842_};
constexpr Ratio ratio_1843_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1843_0_{"INJ2", "", "INJ", ratio_1843_0_, 0, 18};
constexpr Ratio ratio_1843_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1843_1_{"atomic", "", "", ratio_1843_1_, 0, 0};
constexpr const ScaleEntry* scale_1843_[] = {&scale_1843_0_, &scale_1843_1_};
constexpr DefinitionEntry def_1843_{"INJ2", 0, 1, scale_1843_};
constexpr Ratio ratio_1844_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1844_0_{"MUSD2", "", "", ratio_1844_0_, 0, 18};
constexpr Ratio ratio_1844_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1844_1_{"atomic", "", "", ratio_1844_1_, 0, 0};
constexpr const ScaleEntry* scale_1844_[] = {&scale_1844_0_, &scale_1844_1_};
constexpr DefinitionEntry def_1844_{"MUSD2", 0, 1, scale_1844_};
constexpr Ratio ratio_1845_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1845_0_{"PLR2", "", "", ratio_1845_0_, 0, 18};
constexpr Ratio ratio_1845_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1845_1_{"atomic", "", "", ratio_1845_1_, 0, 0};
constexpr const ScaleEntry* scale_1845_[] = {&scale_1845_0_, &scale_1845_1_};
constexpr DefinitionEntry def_1845_{"PLR2", 0, 1, scale_1845_};
constexpr Ratio ratio_1846_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1846_0_{"DFGL2", "", "", ratio_1846_0_, 0, 18};
constexpr Ratio ratio_1846_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1846_1_{"atomic", "", "", ratio_1846_1_, 0, 0};
constexpr const ScaleEntry* scale_1846_[] = {&scale_1846_0_, &scale_1846_1_};
constexpr DefinitionEntry def_1846_{"DFGL2", 0, 1, scale_1846_};
constexpr Ratio ratio_1847_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1847_0_{"ZRX2", "", "", ratio_1847_0_, 0, 18};
constexpr Ratio ratio_1847_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1847_1_{"atomic", "", "", ratio_1847_1_, 0, 0};
constexpr const ScaleEntry* scale_1847_[] = {&scale_1847_0_, &scale_1847_1_};
constexpr DefinitionEntry def_1847_{"ZRX2", 0, 1, scale_1847_};
constexpr Ratio ratio_1848_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1848_0_{"WCELO2", "", "", ratio_1848_0_, 0, 18};
constexpr Ratio ratio_1848_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1848_1_{"atomic", "", "", ratio_1848_1_, 0, 0};
constexpr const ScaleEntry* scale_1848_[] = {&scale_1848_0_, &scale_1848_1_};
constexpr DefinitionEntry def_1848_{"WCELO2", 0, 1, scale_1848_};
constexpr Ratio ratio_1849_0_[] = {{10, 0}};
constexpr ScaleEntry scale_1849_0_{"EXRN2", "", "", ratio_1849_0_, 0, 0};
constexpr const ScaleEntry* scale_1849_[] = {&scale_1849_0_};
constexpr DefinitionEntry def_1849_{"EXRN2", 0, 0, scale_1849_};
constexpr Ratio ratio_1850_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1850_0_{"PLAY2", "", "", ratio_1850_0_, 0, 18};
constexpr Ratio ratio_1850_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1850_1_{"atomic", "", "", ratio_1850_1_, 0, 0};
constexpr const ScaleEntry* scale_1850_[] = {&scale_1850_0_, &scale_1850_1_};
constexpr DefinitionEntry def_1850_{"PLAY2", 0, 1, scale_1850_};
constexpr Ratio ratio_1851_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1851_0_{"ZKS2", "", "", ratio_1851_0_, 0, 18};
constexpr Ratio ratio_1851_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1851_1_{"atomic", "", "", ratio_1851_1_, 0, 0};
constexpr const ScaleEntry* scale_1851_[] = {&scale_1851_0_, &scale_1851_1_};
constexpr DefinitionEntry def_1851_{"ZKS2", 0, 1, scale_1851_};
constexpr Ratio ratio_1852_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1852_0_{"DEFO2", "", "", ratio_1852_0_, 0, 18};
constexpr Ratio ratio_1852_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1852_1_{"atomic", "", "", ratio_1852_1_, 0, 0};
constexpr const ScaleEntry* scale_1852_[] = {&scale_1852_0_, &scale_1852_1_};
constexpr DefinitionEntry def_1852_{"DEFO2", 0, 1, scale_1852_};
constexpr Ratio ratio_1853_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1853_0_{"2KEY2", "", "", ratio_1853_0_, 0, 18};
constexpr Ratio ratio_1853_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1853_1_{"atomic", "", "", ratio_1853_1_, 0, 0};
constexpr const ScaleEntry* scale_1853_[] = {&scale_1853_0_, &scale_1853_1_};
constexpr DefinitionEntry def_1853_{"2KEY2", 0, 1, scale_1853_};
constexpr Ratio ratio_1854_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1854_0_{"UOP2", "", "", ratio_1854_0_, 0, 18};
constexpr Ratio ratio_1854_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1854_1_{"atomic", "", "", ratio_1854_1_, 0, 0};
constexpr const ScaleEntry* scale_1854_[] = {&scale_1854_0_, &scale_1854_1_};
constexpr DefinitionEntry def_1854_{"UOP2", 0, 1, scale_1854_};
constexpr Ratio ratio_1855_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1855_0_{"YIELDX2", "", "", ratio_1855_0_, 0, 18};
constexpr Ratio ratio_1855_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1855_1_{"atomic", "", "", ratio_1855_1_, 0, 0};
constexpr const ScaleEntry* scale_1855_[] = {&scale_1855_0_, &scale_1855_1_};
constexpr DefinitionEntry def_1855_{"YIELDX2", 0, 1, scale_1855_};
constexpr Ratio ratio_1856_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1856_0_{"BSC3", "", "", ratio_1856_0_, 0, 18};
constexpr Ratio ratio_1856_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1856_1_{"atomic", "", "", ratio_1856_1_, 0, 0};
constexpr const ScaleEntry* scale_1856_[] = {&scale_1856_0_, &scale_1856_1_};
constexpr DefinitionEntry def_1856_{"BSC3", 0, 1, scale_1856_};
constexpr Ratio ratio_1857_0_[] = {{10, 5}};
constexpr ScaleEntry scale_1857_0_{"AT2", "", "", ratio_1857_0_, 0, 5};
constexpr Ratio ratio_1857_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1857_1_{"atomic", "", "", ratio_1857_1_, 0, 0};
constexpr const ScaleEntry* scale_1857_[] = {&scale_1857_0_, &scale_1857_1_};
constexpr DefinitionEntry def_1857_{"AT2", 0, 1, scale_1857_};
constexpr Ratio ratio_1858_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1858_0_{"PASTA2", "", "", ratio_1858_0_, 0, 18};
constexpr Ratio ratio_1858_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1858_1_{"atomic", "", "", ratio_1858_1_, 0, 0};
constexpr const ScaleEntry* scale_1858_[] = {&scale_1858_0_, &scale_1858_1_};
constexpr DefinitionEntry def_1858_{"PASTA2", 0, 1, scale_1858_};
constexpr Ratio ratio_1859_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1859_0_{"PRIME2", "", "", ratio_1859_0_, 0, 18};
constexpr Ratio ratio_1859_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1859_1_{"atomic", "", "", ratio_1859_1_, 0, 0};
constexpr const ScaleEntry* scale_1859_[] = {&scale_1859_0_, &scale_1859_1_};
constexpr DefinitionEntry def_1859_{"PRIME2", 0, 1, scale_1859_};
constexpr Ratio ratio_1860_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1860_0_{"ZEON2", "", "", ratio_1860_0_, 0, 18};
constexpr Ratio ratio_1860_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1860_1_{"atomic", "", "", ratio_1860_1_, 0, 0};
constexpr const ScaleEntry* scale_1860_[] = {&scale_1860_0_, &scale_1860_1_};
constexpr DefinitionEntry def_1860_{"ZEON2", 0, 1, scale_1860_};
constexpr Ratio ratio_1861_0_[] = {{10, 6}};
constexpr ScaleEntry scale_1861_0_{"FRM2", "", "", ratio_1861_0_, 0, 6};
constexpr Ratio ratio_1861_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1861_1_{"atomic", "", "", ratio_1861_1_, 0, 0};
constexpr const ScaleEntry* scale_1861_[] = {&scale_1861_0_, &scale_1861_1_};
constexpr DefinitionEntry def_1861_{"FRM2", 0, 1, scale_1861_};
constexpr Ratio ratio_1862_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1862_0_{"DOCK2", "", "", ratio_1862_0_, 0, 18};
constexpr Ratio ratio_1862_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1862_1_{"atomic", "", "", ratio_1862_1_, 0, 0};
constexpr const ScaleEntry* scale_1862_[] = {&scale_1862_0_, &scale_1862_1_};
constexpr DefinitionEntry def_1862_{"DOCK2", 0, 1, scale_1862_};
constexpr Ratio ratio_1863_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1863_0_{"WHOLE2", "", "", ratio_1863_0_, 0, 18};
constexpr Ratio ratio_1863_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1863_1_{"atomic", "", "", ratio_1863_1_, 0, 0};
constexpr const ScaleEntry* scale_1863_[] = {&scale_1863_0_, &scale_1863_1_};
constexpr DefinitionEntry def_1863_{"WHOLE2", 0, 1, scale_1863_};
constexpr Ratio ratio_1864_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1864_0_{"VGTG2", "", "", ratio_1864_0_, 0, 18};
constexpr Ratio ratio_1864_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1864_1_{"atomic", "", "", ratio_1864_1_, 0, 0};
constexpr const ScaleEntry* scale_1864_[] = {&scale_1864_0_, &scale_1864_1_};
constexpr DefinitionEntry def_1864_{"VGTG2", 0, 1, scale_1864_};
constexpr Ratio ratio_1865_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1865_0_{"COIN3", "", "", ratio_1865_0_, 0, 18};
constexpr Ratio ratio_1865_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1865_1_{"atomic", "", "", ratio_1865_1_, 0, 0};
constexpr const ScaleEntry* scale_1865_[] = {&scale_1865_0_, &scale_1865_1_};
constexpr DefinitionEntry def_1865_{"COIN3", 0, 1, scale_1865_};
constexpr Ratio ratio_1866_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1866_0_{"KFC2", "", "", ratio_1866_0_, 0, 18};
constexpr Ratio ratio_1866_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1866_1_{"atomic", "", "", ratio_1866_1_, 0, 0};
constexpr const ScaleEntry* scale_1866_[] = {&scale_1866_0_, &scale_1866_1_};
constexpr DefinitionEntry def_1866_{"KFC2", 0, 1, scale_1866_};
constexpr Ratio ratio_1867_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1867_0_{"KATANA2", "", "", ratio_1867_0_, 0, 18};
constexpr Ratio ratio_1867_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1867_1_{"atomic", "", "", ratio_1867_1_, 0, 0};
constexpr const ScaleEntry* scale_1867_[] = {&scale_1867_0_, &scale_1867_1_};
constexpr DefinitionEntry def_1867_{"KATANA2", 0, 1, scale_1867_};
constexpr Ratio ratio_1868_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1868_0_{"LUD2", "", "", ratio_1868_0_, 0, 18};
constexpr Ratio ratio_1868_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1868_1_{"atomic", "", "", ratio_1868_1_, 0, 0};
constexpr const ScaleEntry* scale_1868_[] = {&scale_1868_0_, &scale_1868_1_};
constexpr DefinitionEntry def_1868_{"LUD2", 0, 1, scale_1868_};
constexpr Ratio ratio_1869_0_[] = {{10, 4}};
constexpr ScaleEntry scale_1869_0_{"JULIEN2", "", "", ratio_1869_0_, 0, 4};
constexpr Ratio ratio_1869_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1869_1_{"atomic", "", "", ratio_1869_1_, 0, 0};
constexpr const ScaleEntry* scale_1869_[] = {&scale_1869_0_, &scale_1869_1_};
constexpr DefinitionEntry def_1869_{"JULIEN2", 0, 1, scale_1869_};
constexpr Ratio ratio_1870_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1870_0_{"REV2", "", "", ratio_1870_0_, 0, 18};
constexpr Ratio ratio_1870_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1870_1_{"atomic", "", "", ratio_1870_1_, 0, 0};
constexpr const ScaleEntry* scale_1870_[] = {&scale_1870_0_, &scale_1870_1_};
constexpr DefinitionEntry def_1870_{"REV2", 0, 1, scale_1870_};
constexpr Ratio ratio_1871_0_[] = {{10, 5}};
constexpr ScaleEntry scale_1871_0_{"AAC2", "", "", ratio_1871_0_, 0, 5};
constexpr Ratio ratio_1871_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1871_1_{"atomic", "", "", ratio_1871_1_, 0, 0};
constexpr const ScaleEntry* scale_1871_[] = {&scale_1871_0_, &scale_1871_1_};
constexpr DefinitionEntry def_1871_{"AAC2", 0, 1, scale_1871_};
constexpr Ratio ratio_1872_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1872_0_{"DAY2", "", "", ratio_1872_0_, 0, 18};
constexpr Ratio ratio_1872_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1872_1_{"atomic", "", "", ratio_1872_1_, 0, 0};
constexpr const ScaleEntry* scale_1872_[] = {&scale_1872_0_, &scale_1872_1_};
constexpr DefinitionEntry def_1872_{"DAY2", 0, 1, scale_1872_};
constexpr Ratio ratio_1873_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1873_0_{"VAL2", "", "", ratio_1873_0_, 0, 18};
constexpr Ratio ratio_1873_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1873_1_{"atomic", "", "", ratio_1873_1_, 0, 0};
constexpr const ScaleEntry* scale_1873_[] = {&scale_1873_0_, &scale_1873_1_};
constexpr DefinitionEntry def_1873_{"VAL2", 0, 1, scale_1873_};
constexpr Ratio ratio_1874_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1874_0_{"ESZ2", "", "", ratio_1874_0_, 0, 18};
constexpr Ratio ratio_1874_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1874_1_{"atomic", "", "", ratio_1874_1_, 0, 0};
constexpr const ScaleEntry* scale_1874_[] = {&scale_1874_0_, &scale_1874_1_};
constexpr DefinitionEntry def_1874_{"ESZ2", 0, 1, scale_1874_};
constexpr Ratio ratio_1875_0_[] = {{10, 9}};
constexpr ScaleEntry scale_1875_0_{"RBASE2", "", "", ratio_1875_0_, 0, 9};
constexpr Ratio ratio_1875_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1875_1_{"atomic", "", "", ratio_1875_1_, 0, 0};
constexpr const ScaleEntry* scale_1875_[] = {&scale_1875_0_, &scale_1875_1_};
constexpr DefinitionEntry def_1875_{"RBASE2", 0, 1, scale_1875_};
constexpr Ratio ratio_1876_0_[] = {{10, 9}};
constexpr ScaleEntry scale_1876_0_{"KMPL2", "", "", ratio_1876_0_, 0, 9};
constexpr Ratio ratio_1876_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1876_1_{"atomic", "", "", ratio_1876_1_, 0, 0};
constexpr const ScaleEntry* scale_1876_[] = {&scale_1876_0_, &scale_1876_1_};
constexpr DefinitionEntry def_1876_{"KMPL2", 0, 1, scale_1876_};
constexpr Ratio ratio_1877_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1877_0_{"YFC2", "", "", ratio_1877_0_, 0, 18};
constexpr Ratio ratio_1877_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1877_1_{"atomic", "", "", ratio_1877_1_, 0, 0};
constexpr const ScaleEntry* scale_1877_[] = {&scale_1877_0_, &scale_1877_1_};
constexpr DefinitionEntry def_1877_{"YFC2", 0, 1, scale_1877_};
constexpr Ratio ratio_1878_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1878_0_{"AETH2", "", "", ratio_1878_0_, 0, 18};
constexpr Ratio ratio_1878_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1878_1_{"atomic", "", "", ratio_1878_1_, 0, 0};
constexpr const ScaleEntry* scale_1878_[] = {&scale_1878_0_, &scale_1878_1_};
constexpr DefinitionEntry def_1878_{"AETH2", 0, 1, scale_1878_};
constexpr Ratio ratio_1879_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1879_0_{"YFFC2", "", "", ratio_1879_0_, 0, 18};
constexpr Ratio ratio_1879_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1879_1_{"atomic", "", "", ratio_1879_1_, 0, 0};
constexpr const ScaleEntry* scale_1879_[] = {&scale_1879_0_, &scale_1879_1_};
constexpr DefinitionEntry def_1879_{"YFFC2", 0, 1, scale_1879_};
constexpr Ratio ratio_1880_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1880_0_{"UFR2", "", "", ratio_1880_0_, 0, 18};
constexpr Ratio ratio_1880_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1880_1_{"atomic", "", "", ratio_1880_1_, 0, 0};
constexpr const ScaleEntry* scale_1880_[] = {&scale_1880_0_, &scale_1880_1_};
constexpr DefinitionEntry def_1880_{"UFR2", 0, 1, scale_1880_};
constexpr Ratio ratio_1881_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1881_0_{"QKC2", "", "", ratio_1881_0_, 0, 18};
constexpr Ratio ratio_1881_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1881_1_{"atomic", "", "", ratio_1881_1_, 0, 0};
constexpr const ScaleEntry* scale_1881_[] = {&scale_1881_0_, &scale_1881_1_};
constexpr DefinitionEntry def_1881_{"QKC2", 0, 1, scale_1881_};
constexpr Ratio ratio_1882_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1882_0_{"SURF3", "", "", ratio_1882_0_, 0, 18};
constexpr Ratio ratio_1882_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1882_1_{"atomic", "", "", ratio_1882_1_, 0, 0};
constexpr const ScaleEntry* scale_1882_[] = {&scale_1882_0_, &scale_1882_1_};
constexpr DefinitionEntry def_1882_{"SURF3", 0, 1, scale_1882_};
constexpr Ratio ratio_1883_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1883_0_{"BRAIN2", "", "", ratio_1883_0_, 0, 18};
constexpr Ratio ratio_1883_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1883_1_{"atomic", "", "", ratio_1883_1_, 0, 0};
constexpr const ScaleEntry* scale_1883_[] = {&scale_1883_0_, &scale_1883_1_};
constexpr DefinitionEntry def_1883_{"BRAIN2", 0, 1, scale_1883_};
constexpr Ratio ratio_1884_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1884_0_{"PARETO2", "", "", ratio_1884_0_, 0, 18};
constexpr Ratio ratio_1884_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1884_1_{"atomic", "", "", ratio_1884_1_, 0, 0};
constexpr const ScaleEntry* scale_1884_[] = {&scale_1884_0_, &scale_1884_1_};
constexpr DefinitionEntry def_1884_{"PARETO2", 0, 1, scale_1884_};
constexpr Ratio ratio_1885_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1885_0_{"ALIS2", "", "", ratio_1885_0_, 0, 18};
constexpr Ratio ratio_1885_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1885_1_{"atomic", "", "", ratio_1885_1_, 0, 0};
constexpr const ScaleEntry* scale_1885_[] = {&scale_1885_0_, &scale_1885_1_};
constexpr DefinitionEntry def_1885_{"ALIS2", 0, 1, scale_1885_};
constexpr Ratio ratio_1886_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1886_0_{"CNFI2", "", "", ratio_1886_0_, 0, 18};
constexpr Ratio ratio_1886_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1886_1_{"atomic", "", "", ratio_1886_1_, 0, 0};
constexpr const ScaleEntry* scale_1886_[] = {&scale_1886_0_, &scale_1886_1_};
constexpr DefinitionEntry def_1886_{"CNFI2", 0, 1, scale_1886_};
constexpr Ratio ratio_1887_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1887_0_{"PGT2", "", "", ratio_1887_0_, 0, 18};
constexpr Ratio ratio_1887_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1887_1_{"atomic", "", "", ratio_1887_1_, 0, 0};
constexpr const ScaleEntry* scale_1887_[] = {&scale_1887_0_, &scale_1887_1_};
constexpr DefinitionEntry def_1887_{"PGT2", 0, 1, scale_1887_};
constexpr Ratio ratio_1888_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1888_0_{"USDX3", "", "", ratio_1888_0_, 0, 18};
constexpr Ratio ratio_1888_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1888_1_{"atomic", "", "", ratio_1888_1_, 0, 0};
constexpr const ScaleEntry* scale_1888_[] = {&scale_1888_0_, &scale_1888_1_};
constexpr DefinitionEntry def_1888_{"USDX3", 0, 1, scale_1888_};
constexpr Ratio ratio_1889_0_[] = {{10, 8}};
constexpr ScaleEntry scale_1889_0_{"RENBTC2", "", "", ratio_1889_0_, 0, 8};
constexpr Ratio ratio_1889_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1889_1_{"atomic", "", "", ratio_1889_1_, 0, 0};
constexpr const ScaleEntry* scale_1889_[] = {&scale_1889_0_, &scale_1889_1_};
constexpr DefinitionEntry def_1889_{"RENBTC2", 0, 1, scale_1889_};
constexpr Ratio ratio_1890_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1890_0_{"JT2", "", "", ratio_1890_0_, 0, 18};
constexpr Ratio ratio_1890_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1890_1_{"atomic", "", "", ratio_1890_1_, 0, 0};
constexpr const ScaleEntry* scale_1890_[] = {&scale_1890_0_, &scale_1890_1_};
constexpr DefinitionEntry def_1890_{"JT2", 0, 1, scale_1890_};
constexpr Ratio ratio_1891_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1891_0_{"HYDRO2", "", "", ratio_1891_0_, 0, 18};
constexpr Ratio ratio_1891_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1891_1_{"atomic", "", "", ratio_1891_1_, 0, 0};
constexpr const ScaleEntry* scale_1891_[] = {&scale_1891_0_, &scale_1891_1_};
constexpr DefinitionEntry def_1891_{"HYDRO2", 0, 1, scale_1891_};
constexpr Ratio ratio_1892_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1892_0_{"YO2", "", "", ratio_1892_0_, 0, 18};
constexpr Ratio ratio_1892_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1892_1_{"atomic", "", "", ratio_1892_1_, 0, 0};
constexpr const ScaleEntry* scale_1892_[] = {&scale_1892_0_, &scale_1892_1_};
constexpr DefinitionEntry def_1892_{"YO2", 0, 1, scale_1892_};
constexpr Ratio ratio_1893_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1893_0_{"WOA2", "", "", ratio_1893_0_, 0, 18};
constexpr Ratio ratio_1893_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1893_1_{"atomic", "", "", ratio_1893_1_, 0, 0};
constexpr const ScaleEntry* scale_1893_[] = {&scale_1893_0_, &scale_1893_1_};
constexpr DefinitionEntry def_1893_{"WOA2", 0, 1, scale_1893_};
constexpr Ratio ratio_1894_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1894_0_{"PRE2", "", "", ratio_1894_0_, 0, 18};
constexpr Ratio ratio_1894_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1894_1_{"atomic", "", "", ratio_1894_1_, 0, 0};
constexpr const ScaleEntry* scale_1894_[] = {&scale_1894_0_, &scale_1894_1_};
constexpr DefinitionEntry def_1894_{"PRE2", 0, 1, scale_1894_};
constexpr Ratio ratio_1895_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1895_0_{"MLN2", "", "", ratio_1895_0_, 0, 18};
constexpr Ratio ratio_1895_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1895_1_{"atomic", "", "", ratio_1895_1_, 0, 0};
constexpr const ScaleEntry* scale_1895_[] = {&scale_1895_0_, &scale_1895_1_};
constexpr DefinitionEntry def_1895_{"MLN2", 0, 1, scale_1895_};
constexpr Ratio ratio_1896_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1896_0_{"YVS2", "", "", ratio_1896_0_, 0, 18};
constexpr Ratio ratio_1896_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1896_1_{"atomic", "", "", ratio_1896_1_, 0, 0};
constexpr const ScaleEntry* scale_1896_[] = {&scale_1896_0_, &scale_1896_1_};
constexpr DefinitionEntry def_1896_{"YVS2", 0, 1, scale_1896_};
constexpr Ratio ratio_1897_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1897_0_{"PERL2", "", "", ratio_1897_0_, 0, 18};
constexpr Ratio ratio_1897_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1897_1_{"atomic", "", "", ratio_1897_1_, 0, 0};
constexpr const ScaleEntry* scale_1897_[] = {&scale_1897_0_, &scale_1897_1_};
constexpr DefinitionEntry def_1897_{"PERL2", 0, 1, scale_1897_};
constexpr Ratio ratio_1898_0_[] = {{10, 9}};
constexpr ScaleEntry scale_1898_0_{"XBTC2", "", "", ratio_1898_0_, 0, 9};
constexpr Ratio ratio_1898_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1898_1_{"atomic", "", "", ratio_1898_1_, 0, 0};
constexpr const ScaleEntry* scale_1898_[] = {&scale_1898_0_, &scale_1898_1_};
constexpr DefinitionEntry def_1898_{"XBTC2", 0, 1, scale_1898_};
constexpr Ratio ratio_1899_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1899_0_{"AXIS2", "", "", ratio_1899_0_, 0, 18};
constexpr Ratio ratio_1899_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1899_1_{"atomic", "", "", ratio_1899_1_, 0, 0};
constexpr const ScaleEntry* scale_1899_[] = {&scale_1899_0_, &scale_1899_1_};
constexpr DefinitionEntry def_1899_{"AXIS2", 0, 1, scale_1899_};
constexpr Ratio ratio_1900_0_[] = {{10, 8}};
constexpr ScaleEntry scale_1900_0_{"VYA2", "", "", ratio_1900_0_, 0, 8};
constexpr Ratio ratio_1900_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1900_1_{"atomic", "", "", ratio_1900_1_, 0, 0};
constexpr const ScaleEntry* scale_1900_[] = {&scale_1900_0_, &scale_1900_1_};
constexpr DefinitionEntry def_1900_{"VYA2", 0, 1, scale_1900_};
constexpr Ratio ratio_1901_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1901_0_{"SHROOM2", "", "", ratio_1901_0_, 0, 18};
constexpr Ratio ratio_1901_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1901_1_{"atomic", "", "", ratio_1901_1_, 0, 0};
constexpr const ScaleEntry* scale_1901_[] = {&scale_1901_0_, &scale_1901_1_};
constexpr DefinitionEntry def_1901_{"SHROOM2", 0, 1, scale_1901_};
constexpr Ratio ratio_1902_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1902_0_{"7ADD2", "", "", ratio_1902_0_, 0, 18};
constexpr Ratio ratio_1902_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1902_1_{"atomic", "", "", ratio_1902_1_, 0, 0};
constexpr const ScaleEntry* scale_1902_[] = {&scale_1902_0_, &scale_1902_1_};
constexpr DefinitionEntry def_1902_{"7ADD2", 0, 1, scale_1902_};
constexpr Ratio ratio_1903_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1903_0_{"CRED2", "", "", ratio_1903_0_, 0, 18};
constexpr Ratio ratio_1903_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1903_1_{"atomic", "", "", ratio_1903_1_, 0, 0};
constexpr const ScaleEntry* scale_1903_[] = {&scale_1903_0_, &scale_1903_1_};
constexpr DefinitionEntry def_1903_{"CRED2", 0, 1, scale_1903_};
constexpr Ratio ratio_1904_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1904_0_{"DMG2", "", "", ratio_1904_0_, 0, 18};
constexpr Ratio ratio_1904_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1904_1_{"atomic", "", "", ratio_1904_1_, 0, 0};
constexpr const ScaleEntry* scale_1904_[] = {&scale_1904_0_, &scale_1904_1_};
constexpr DefinitionEntry def_1904_{"DMG2", 0, 1, scale_1904_};
constexpr Ratio ratio_1905_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1905_0_{"CAP3", "", "", ratio_1905_0_, 0, 18};
constexpr Ratio ratio_1905_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1905_1_{"atomic", "", "", ratio_1905_1_, 0, 0};
constexpr const ScaleEntry* scale_1905_[] = {&scale_1905_0_, &scale_1905_1_};
constexpr DefinitionEntry def_1905_{"CAP3", 0, 1, scale_1905_};
constexpr Ratio ratio_1906_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1906_0_{"ZIPT2", "", "", ratio_1906_0_, 0, 18};
constexpr Ratio ratio_1906_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1906_1_{"atomic", "", "", ratio_1906_1_, 0, 0};
constexpr const ScaleEntry* scale_1906_[] = {&scale_1906_0_, &scale_1906_1_};
constexpr DefinitionEntry def_1906_{"ZIPT2", 0, 1, scale_1906_};
constexpr Ratio ratio_1907_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1907_0_{"WSTA2", "", "", ratio_1907_0_, 0, 18};
constexpr Ratio ratio_1907_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1907_1_{"atomic", "", "", ratio_1907_1_, 0, 0};
constexpr const ScaleEntry* scale_1907_[] = {&scale_1907_0_, &scale_1907_1_};
constexpr DefinitionEntry def_1907_{"WSTA2", 0, 1, scale_1907_};
constexpr Ratio ratio_1908_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1908_0_{"ARIA20", "", "", ratio_1908_0_, 0, 18};
constexpr Ratio ratio_1908_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1908_1_{"atomic", "", "", ratio_1908_1_, 0, 0};
constexpr const ScaleEntry* scale_1908_[] = {&scale_1908_0_, &scale_1908_1_};
constexpr DefinitionEntry def_1908_{"ARIA20", 0, 1, scale_1908_};
constexpr Ratio ratio_1909_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1909_0_{"RUGZ2", "", "", ratio_1909_0_, 0, 18};
constexpr Ratio ratio_1909_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1909_1_{"atomic", "", "", ratio_1909_1_, 0, 0};
constexpr const ScaleEntry* scale_1909_[] = {&scale_1909_0_, &scale_1909_1_};
constexpr DefinitionEntry def_1909_{"RUGZ2", 0, 1, scale_1909_};
constexpr Ratio ratio_1910_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1910_0_{"DG2", "", "", ratio_1910_0_, 0, 18};
constexpr Ratio ratio_1910_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1910_1_{"atomic", "", "", ratio_1910_1_, 0, 0};
constexpr const ScaleEntry* scale_1910_[] = {&scale_1910_0_, &scale_1910_1_};
constexpr DefinitionEntry def_1910_{"DG2", 0, 1, scale_1910_};
constexpr Ratio ratio_1911_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1911_0_{"DFIO2", "", "", ratio_1911_0_, 0, 18};
constexpr Ratio ratio_1911_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1911_1_{"atomic", "", "", ratio_1911_1_, 0, 0};
constexpr const ScaleEntry* scale_1911_[] = {&scale_1911_0_, &scale_1911_1_};
constexpr DefinitionEntry def_1911_{"DFIO2", 0, 1, scale_1911_};
constexpr Ratio ratio_1912_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1912_0_{"XED2", "", "", ratio_1912_0_, 0, 18};
constexpr Ratio ratio_1912_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1912_1_{"atomic", "", "", ratio_1912_1_, 0, 0};
constexpr const ScaleEntry* scale_1912_[] = {&scale_1912_0_, &scale_1912_1_};
constexpr DefinitionEntry def_1912_{"XED2", 0, 1, scale_1912_};
constexpr Ratio ratio_1913_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1913_0_{"DGNN2", "", "", ratio_1913_0_, 0, 18};
constexpr Ratio ratio_1913_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1913_1_{"atomic", "", "", ratio_1913_1_, 0, 0};
constexpr const ScaleEntry* scale_1913_[] = {&scale_1913_0_, &scale_1913_1_};
constexpr DefinitionEntry def_1913_{"DGNN2", 0, 1, scale_1913_};
constexpr Ratio ratio_1914_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1914_0_{"YSEC2", "", "", ratio_1914_0_, 0, 18};
constexpr Ratio ratio_1914_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1914_1_{"atomic", "", "", ratio_1914_1_, 0, 0};
constexpr const ScaleEntry* scale_1914_[] = {&scale_1914_0_, &scale_1914_1_};
constexpr DefinitionEntry def_1914_{"YSEC2", 0, 1, scale_1914_};
constexpr Ratio ratio_1915_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1915_0_{"OLCF2", "", "", ratio_1915_0_, 0, 18};
constexpr Ratio ratio_1915_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1915_1_{"atomic", "", "", ratio_1915_1_, 0, 0};
constexpr const ScaleEntry* scale_1915_[] = {&scale_1915_0_, &scale_1915_1_};
constexpr DefinitionEntry def_1915_{"OLCF2", 0, 1, scale_1915_};
constexpr Ratio ratio_1916_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1916_0_{"STEAK2", "", "", ratio_1916_0_, 0, 18};
constexpr Ratio ratio_1916_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1916_1_{"atomic", "", "", ratio_1916_1_, 0, 0};
constexpr const ScaleEntry* scale_1916_[] = {&scale_1916_0_, &scale_1916_1_};
constexpr DefinitionEntry def_1916_{"STEAK2", 0, 1, scale_1916_};
constexpr Ratio ratio_1917_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1917_0_{"ASKO2", "", "", ratio_1917_0_, 0, 18};
constexpr Ratio ratio_1917_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1917_1_{"atomic", "", "", ratio_1917_1_, 0, 0};
constexpr const ScaleEntry* scale_1917_[] = {&scale_1917_0_, &scale_1917_1_};
constexpr DefinitionEntry def_1917_{"ASKO2", 0, 1, scale_1917_};
constexpr Ratio ratio_1918_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1918_0_{"ETHV3", "", "", ratio_1918_0_, 0, 18};
constexpr Ratio ratio_1918_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1918_1_{"atomic", "", "", ratio_1918_1_, 0, 0};
constexpr const ScaleEntry* scale_1918_[] = {&scale_1918_0_, &scale_1918_1_};
constexpr DefinitionEntry def_1918_{"ETHV3", 0, 1, scale_1918_};
constexpr Ratio ratio_1919_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1919_0_{"HEZ2", "", "", ratio_1919_0_, 0, 18};
constexpr Ratio ratio_1919_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1919_1_{"atomic", "", "", ratio_1919_1_, 0, 0};
constexpr const ScaleEntry* scale_1919_[] = {&scale_1919_0_, &scale_1919_1_};
constexpr DefinitionEntry def_1919_{"HEZ2", 0, 1, scale_1919_};
constexpr Ratio ratio_1920_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1920_0_{"YFA2", "", "", ratio_1920_0_, 0, 18};
constexpr Ratio ratio_1920_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1920_1_{"atomic", "", "", ratio_1920_1_, 0, 0};
constexpr const ScaleEntry* scale_1920_[] = {&scale_1920_0_, &scale_1920_1_};
constexpr DefinitionEntry def_1920_{"YFA2", 0, 1, scale_1920_};
constexpr Ratio ratio_1921_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1921_0_{"YFIIG2", "", "", ratio_1921_0_, 0, 18};
constexpr Ratio ratio_1921_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1921_1_{"atomic", "", "", ratio_1921_1_, 0, 0};
constexpr const ScaleEntry* scale_1921_[] = {&scale_1921_0_, &scale_1921_1_};
constexpr DefinitionEntry def_1921_{"YFIIG2", 0, 1, scale_1921_};
constexpr Ratio ratio_1922_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1922_0_{"FNX2", "", "", ratio_1922_0_, 0, 18};
constexpr Ratio ratio_1922_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1922_1_{"atomic", "", "", ratio_1922_1_, 0, 0};
constexpr const ScaleEntry* scale_1922_[] = {&scale_1922_0_, &scale_1922_1_};
constexpr DefinitionEntry def_1922_{"FNX2", 0, 1, scale_1922_};
constexpr Ratio ratio_1923_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1923_0_{"METRIC2", "", "", ratio_1923_0_, 0, 18};
constexpr Ratio ratio_1923_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1923_1_{"atomic", "", "", ratio_1923_1_, 0, 0};
constexpr const ScaleEntry* scale_1923_[] = {&scale_1923_0_, &scale_1923_1_};
constexpr DefinitionEntry def_1923_{"METRIC2", 0, 1, scale_1923_};
constexpr Ratio ratio_1924_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1924_0_{"QUO2", "", "", ratio_1924_0_, 0, 18};
constexpr Ratio ratio_1924_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1924_1_{"atomic", "", "", ratio_1924_1_, 0, 0};
constexpr const ScaleEntry* scale_1924_[] = {&scale_1924_0_, &scale_1924_1_};
constexpr DefinitionEntry def_1924_{"QUO2", 0, 1, scale_1924_};
constexpr Ratio ratio_1925_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1925_0_{"EC2", "", "", ratio_1925_0_, 0, 18};
constexpr Ratio ratio_1925_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1925_1_{"atomic", "", "", ratio_1925_1_, 0, 0};
constexpr const ScaleEntry* scale_1925_[] = {&scale_1925_0_, &scale_1925_1_};
constexpr DefinitionEntry def_1925_{"EC2", 0, 1, scale_1925_};
constexpr Ratio ratio_1926_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1926_0_{"VIEW2", "", "", ratio_1926_0_, 0, 18};
constexpr Ratio ratio_1926_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1926_1_{"atomic", "", "", ratio_1926_1_, 0, 0};
constexpr const ScaleEntry* scale_1926_[] = {&scale_1926_0_, &scale_1926_1_};
constexpr DefinitionEntry def_1926_{"VIEW2", 0, 1, scale_1926_};
constexpr Ratio ratio_1927_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1927_0_{"FLIXX2", "", "", ratio_1927_0_, 0, 18};
constexpr Ratio ratio_1927_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1927_1_{"atomic", "", "", ratio_1927_1_, 0, 0};
constexpr const ScaleEntry* scale_1927_[] = {&scale_1927_0_, &scale_1927_1_};
constexpr DefinitionEntry def_1927_{"FLIXX2", 0, 1, scale_1927_};
constexpr Ratio ratio_1928_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1928_0_{"SALE2", "", "", ratio_1928_0_, 0, 18};
constexpr Ratio ratio_1928_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1928_1_{"atomic", "", "", ratio_1928_1_, 0, 0};
constexpr const ScaleEntry* scale_1928_[] = {&scale_1928_0_, &scale_1928_1_};
constexpr DefinitionEntry def_1928_{"SALE2", 0, 1, scale_1928_};
constexpr Ratio ratio_1929_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1929_0_{"ZERO2", "", "", ratio_1929_0_, 0, 18};
constexpr Ratio ratio_1929_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1929_1_{"atomic", "", "", ratio_1929_1_, 0, 0};
constexpr const ScaleEntry* scale_1929_[] = {&scale_1929_0_, &scale_1929_1_};
constexpr DefinitionEntry def_1929_{"ZERO2", 0, 1, scale_1929_};
constexpr Ratio ratio_1930_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1930_0_{"YFBT2", "", "", ratio_1930_0_, 0, 18};
constexpr Ratio ratio_1930_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1930_1_{"atomic", "", "", ratio_1930_1_, 0, 0};
constexpr const ScaleEntry* scale_1930_[] = {&scale_1930_0_, &scale_1930_1_};
constexpr DefinitionEntry def_1930_{"YFBT2", 0, 1, scale_1930_};
constexpr Ratio ratio_1931_0_[] = {{10, 8}};
constexpr ScaleEntry scale_1931_0_{"FSXA2", "", "", ratio_1931_0_, 0, 8};
constexpr Ratio ratio_1931_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1931_1_{"atomic", "", "", ratio_1931_1_, 0, 0};
constexpr const ScaleEntry* scale_1931_[] = {&scale_1931_0_, &scale_1931_1_};
constexpr DefinitionEntry def_1931_{"FSXA2", 0, 1, scale_1931_};
constexpr Ratio ratio_1932_0_[] = {{10, 7}};
constexpr ScaleEntry scale_1932_0_{"1MT2", "", "", ratio_1932_0_, 0, 7};
constexpr Ratio ratio_1932_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1932_1_{"atomic", "", "", ratio_1932_1_, 0, 0};
constexpr const ScaleEntry* scale_1932_[] = {&scale_1932_0_, &scale_1932_1_};
constexpr DefinitionEntry def_1932_{"1MT2", 0, 1, scale_1932_};
constexpr Ratio ratio_1933_0_[] = {{10, 9}};
constexpr ScaleEntry scale_1933_0_{"COW2", "", "", ratio_1933_0_, 0, 9};
constexpr Ratio ratio_1933_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1933_1_{"atomic", "", "", ratio_1933_1_, 0, 0};
constexpr const ScaleEntry* scale_1933_[] = {&scale_1933_0_, &scale_1933_1_};
constexpr DefinitionEntry def_1933_{"COW2", 0, 1, scale_1933_};
constexpr Ratio ratio_1934_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1934_0_{"VTD2", "", "", ratio_1934_0_, 0, 18};
constexpr Ratio ratio_1934_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1934_1_{"atomic", "", "", ratio_1934_1_, 0, 0};
constexpr const ScaleEntry* scale_1934_[] = {&scale_1934_0_, &scale_1934_1_};
constexpr DefinitionEntry def_1934_{"VTD2", 0, 1, scale_1934_};
constexpr Ratio ratio_1935_0_[] = {{10, 8}};
constexpr ScaleEntry scale_1935_0_{"ENG2", "", "", ratio_1935_0_, 0, 8};
constexpr Ratio ratio_1935_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1935_1_{"atomic", "", "", ratio_1935_1_, 0, 0};
constexpr const ScaleEntry* scale_1935_[] = {&scale_1935_0_, &scale_1935_1_};
constexpr DefinitionEntry def_1935_{"ENG2", 0, 1, scale_1935_};
constexpr Ratio ratio_1936_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1936_0_{"PAMP2", "", "", ratio_1936_0_, 0, 18};
constexpr Ratio ratio_1936_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1936_1_{"atomic", "", "", ratio_1936_1_, 0, 0};
constexpr const ScaleEntry* scale_1936_[] = {&scale_1936_0_, &scale_1936_1_};
constexpr DefinitionEntry def_1936_{"PAMP2", 0, 1, scale_1936_};
constexpr Ratio ratio_1937_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1937_0_{"HEDG2", "", "", ratio_1937_0_, 0, 18};
constexpr Ratio ratio_1937_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1937_1_{"atomic", "", "", ratio_1937_1_, 0, 0};
constexpr const ScaleEntry* scale_1937_[] = {&scale_1937_0_, &scale_1937_1_};
constexpr DefinitionEntry def_1937_{"HEDG2", 0, 1, scale_1937_};
constexpr Ratio ratio_1938_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1938_0_{"STACY2", "", "", ratio_1938_0_, 0, 18};
constexpr Ratio ratio_1938_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1938_1_{"atomic", "", "", ratio_1938_1_, 0, 0};
constexpr const ScaleEntry* scale_1938_[] = {&scale_1938_0_, &scale_1938_1_};
constexpr DefinitionEntry def_1938_{"STACY2", 0, 1, scale_1938_};
constexpr Ratio ratio_1939_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1939_0_{"FWT2", "", "", ratio_1939_0_, 0, 18};
constexpr Ratio ratio_1939_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1939_1_{"atomic", "", "", ratio_1939_1_, 0, 0};
constexpr const ScaleEntry* scale_1939_[] = {&scale_1939_0_, &scale_1939_1_};
constexpr DefinitionEntry def_1939_{"FWT2", 0, 1, scale_1939_};
constexpr Ratio ratio_1940_0_[] = {{10, 8}};
constexpr ScaleEntry scale_1940_0_{"BIO2", "", "", ratio_1940_0_, 0, 8};
constexpr Ratio ratio_1940_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1940_1_{"atomic", "", "", ratio_1940_1_, 0, 0};
constexpr const ScaleEntry* scale_1940_[] = {&scale_1940_0_, &scale_1940_1_};
constexpr DefinitionEntry def_1940_{"BIO2", 0, 1, scale_1940_};
constexpr Ratio ratio_1941_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1941_0_{"PPDEX2", "", "", ratio_1941_0_, 0, 18};
constexpr Ratio ratio_1941_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1941_1_{"atomic", "", "", ratio_1941_1_, 0, 0};
constexpr const ScaleEntry* scale_1941_[] = {&scale_1941_0_, &scale_1941_1_};
constexpr DefinitionEntry def_1941_{"PPDEX2", 0, 1, scale_1941_};
constexpr Ratio ratio_1942_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1942_0_{"DFX2", "", "", ratio_1942_0_, 0, 18};
constexpr Ratio ratio_1942_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1942_1_{"atomic", "", "", ratio_1942_1_, 0, 0};
constexpr const ScaleEntry* scale_1942_[] = {&scale_1942_0_, &scale_1942_1_};
constexpr DefinitionEntry def_1942_{"DFX2", 0, 1, scale_1942_};
constexpr Ratio ratio_1943_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1943_0_{"RLY2", "", "", ratio_1943_0_, 0, 18};
constexpr Ratio ratio_1943_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1943_1_{"atomic", "", "", ratio_1943_1_, 0, 0};
constexpr const ScaleEntry* scale_1943_[] = {&scale_1943_0_, &scale_1943_1_};
constexpr DefinitionEntry def_1943_{"RLY2", 0, 1, scale_1943_};
constexpr Ratio ratio_1944_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1944_0_{"MLR2", "", "", ratio_1944_0_, 0, 18};
constexpr Ratio ratio_1944_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1944_1_{"atomic", "", "", ratio_1944_1_, 0, 0};
constexpr const ScaleEntry* scale_1944_[] = {&scale_1944_0_, &scale_1944_1_};
constexpr DefinitionEntry def_1944_{"MLR2", 0, 1, scale_1944_};
constexpr Ratio ratio_1945_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1945_0_{"SYLO2", "", "", ratio_1945_0_, 0, 18};
constexpr Ratio ratio_1945_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1945_1_{"atomic", "", "", ratio_1945_1_, 0, 0};
constexpr const ScaleEntry* scale_1945_[] = {&scale_1945_0_, &scale_1945_1_};
constexpr DefinitionEntry def_1945_{"SYLO2", 0, 1, scale_1945_};
constexpr Ratio ratio_1946_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1946_0_{"DMST2", "", "", ratio_1946_0_, 0, 18};
constexpr Ratio ratio_1946_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1946_1_{"atomic", "", "", ratio_1946_1_, 0, 0};
constexpr const ScaleEntry* scale_1946_[] = {&scale_1946_0_, &scale_1946_1_};
constexpr DefinitionEntry def_1946_{"DMST2", 0, 1, scale_1946_};
constexpr Ratio ratio_1947_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1947_0_{"UNC2", "", "", ratio_1947_0_, 0, 18};
constexpr Ratio ratio_1947_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1947_1_{"atomic", "", "", ratio_1947_1_, 0, 0};
constexpr const ScaleEntry* scale_1947_[] = {&scale_1947_0_, &scale_1947_1_};
constexpr DefinitionEntry def_1947_{"UNC2", 0, 1, scale_1947_};
constexpr Ratio ratio_1948_0_[] = {{10, 8}};
constexpr ScaleEntry scale_1948_0_{"FAME3", "", "", ratio_1948_0_, 0, 8};
constexpr Ratio ratio_1948_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1948_1_{"atomic", "", "", ratio_1948_1_, 0, 0};
constexpr const ScaleEntry* scale_1948_[] = {&scale_1948_0_, &scale_1948_1_};
constexpr DefinitionEntry def_1948_{"FAME3", 0, 1, scale_1948_};
constexpr Ratio ratio_1949_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1949_0_{"POWER2", "", "", ratio_1949_0_, 0, 18};
constexpr Ratio ratio_1949_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1949_1_{"atomic", "", "", ratio_1949_1_, 0, 0};
constexpr const ScaleEntry* scale_1949_[] = {&scale_1949_0_, &scale_1949_1_};
constexpr DefinitionEntry def_1949_{"POWER2", 0, 1, scale_1949_};
constexpr Ratio ratio_1950_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1950_0_{"MKCY2", "", "", ratio_1950_0_, 0, 18};
constexpr Ratio ratio_1950_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1950_1_{"atomic", "", "", ratio_1950_1_, 0, 0};
constexpr const ScaleEntry* scale_1950_[] = {&scale_1950_0_, &scale_1950_1_};
constexpr DefinitionEntry def_1950_{"MKCY2", 0, 1, scale_1950_};
constexpr Ratio ratio_1951_0_[] = {{10, 8}};
constexpr ScaleEntry scale_1951_0_{"HXY2", "", "", ratio_1951_0_, 0, 8};
constexpr Ratio ratio_1951_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1951_1_{"atomic", "", "", ratio_1951_1_, 0, 0};
constexpr const ScaleEntry* scale_1951_[] = {&scale_1951_0_, &scale_1951_1_};
constexpr DefinitionEntry def_1951_{"HXY2", 0, 1, scale_1951_};
constexpr Ratio ratio_1952_0_[] = {{10, 4}};
constexpr ScaleEntry scale_1952_0_{"EVX2", "", "", ratio_1952_0_, 0, 4};
constexpr Ratio ratio_1952_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1952_1_{"atomic", "", "", ratio_1952_1_, 0, 0};
constexpr const ScaleEntry* scale_1952_[] = {&scale_1952_0_, &scale_1952_1_};
constexpr DefinitionEntry def_1952_{"EVX2", 0, 1, scale_1952_};
constexpr Ratio ratio_1953_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1953_0_{"CHP2", "", "", ratio_1953_0_, 0, 18};
constexpr Ratio ratio_1953_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1953_1_{"atomic", "", "", ratio_1953_1_, 0, 0};
constexpr const ScaleEntry* scale_1953_[] = {&scale_1953_0_, &scale_1953_1_};
constexpr DefinitionEntry def_1953_{"CHP2", 0, 1, scale_1953_};
constexpr Ratio ratio_1954_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1954_0_{"VISION2", "", "", ratio_1954_0_, 0, 18};
constexpr Ratio ratio_1954_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1954_1_{"atomic", "", "", ratio_1954_1_, 0, 0};
constexpr const ScaleEntry* scale_1954_[] = {&scale_1954_0_, &scale_1954_1_};
constexpr DefinitionEntry def_1954_{"VISION2", 0, 1, scale_1954_};
constexpr Ratio ratio_1955_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1955_0_{"SNC2", "", "", ratio_1955_0_, 0, 18};
constexpr Ratio ratio_1955_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1955_1_{"atomic", "", "", ratio_1955_1_, 0, 0};
constexpr const ScaleEntry* scale_1955_[] = {&scale_1955_0_, &scale_1955_1_};
constexpr DefinitionEntry def_1955_{"SNC2", 0, 1, scale_1955_};
constexpr Ratio ratio_1956_0_[] = {{10, 8}};
constexpr ScaleEntry scale_1956_0_{"MTL2", "", "", ratio_1956_0_, 0, 8};
constexpr Ratio ratio_1956_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1956_1_{"atomic", "", "", ratio_1956_1_, 0, 0};
constexpr const ScaleEntry* scale_1956_[] = {&scale_1956_0_, &scale_1956_1_};
constexpr DefinitionEntry def_1956_{"MTL2", 0, 1, scale_1956_};
constexpr Ratio ratio_1957_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1957_0_{"UGC2", "", "", ratio_1957_0_, 0, 18};
constexpr Ratio ratio_1957_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1957_1_{"atomic", "", "", ratio_1957_1_, 0, 0};
constexpr const ScaleEntry* scale_1957_[] = {&scale_1957_0_, &scale_1957_1_};
constexpr DefinitionEntry def_1957_{"UGC2", 0, 1, scale_1957_};
constexpr Ratio ratio_1958_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1958_0_{"WAR2", "", "", ratio_1958_0_, 0, 18};
constexpr Ratio ratio_1958_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1958_1_{"atomic", "", "", ratio_1958_1_, 0, 0};
constexpr const ScaleEntry* scale_1958_[] = {&scale_1958_0_, &scale_1958_1_};
constexpr DefinitionEntry def_1958_{"WAR2", 0, 1, scale_1958_};
constexpr Ratio ratio_1959_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1959_0_{"ABS2", "", "", ratio_1959_0_, 0, 18};
constexpr Ratio ratio_1959_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1959_1_{"atomic", "", "", ratio_1959_1_, 0, 0};
constexpr const ScaleEntry* scale_1959_[] = {&scale_1959_0_, &scale_1959_1_};
constexpr DefinitionEntry def_1959_{"ABS2", 0, 1, scale_1959_};
constexpr Ratio ratio_1960_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1960_0_{"OPM2", "", "", ratio_1960_0_, 0, 18};
constexpr Ratio ratio_1960_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1960_1_{"atomic", "", "", ratio_1960_1_, 0, 0};
constexpr const ScaleEntry* scale_1960_[] = {&scale_1960_0_, &scale_1960_1_};
constexpr DefinitionEntry def_1960_{"OPM2", 0, 1, scale_1960_};
constexpr Ratio ratio_1961_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1961_0_{"YFDAI2", "", "", ratio_1961_0_, 0, 18};
constexpr Ratio ratio_1961_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1961_1_{"atomic", "", "", ratio_1961_1_, 0, 0};
constexpr const ScaleEntry* scale_1961_[] = {&scale_1961_0_, &scale_1961_1_};
constexpr DefinitionEntry def_1961_{"YFDAI2", 0, 1, scale_1961_};
constexpr Ratio ratio_1962_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1962_0_{"APIX2", "", "", ratio_1962_0_, 0, 18};
constexpr Ratio ratio_1962_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1962_1_{"atomic", "", "", ratio_1962_1_, 0, 0};
constexpr const ScaleEntry* scale_1962_[] = {&scale_1962_0_, &scale_1962_1_};
constexpr DefinitionEntry def_1962_{"APIX2", 0, 1, scale_1962_};
constexpr Ratio ratio_1963_0_[] = {{10, 8}};
constexpr ScaleEntry scale_1963_0_{"CGT2", "", "", ratio_1963_0_, 0, 8};
constexpr Ratio ratio_1963_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1963_1_{"atomic", "", "", ratio_1963_1_, 0, 0};
constexpr const ScaleEntry* scale_1963_[] = {&scale_1963_0_, &scale_1963_1_};
constexpr DefinitionEntry def_1963_{"CGT2", 0, 1, scale_1963_};
constexpr Ratio ratio_1964_0_[] = {{10, 4}};
constexpr ScaleEntry scale_1964_0_{"MORK2", "", "", ratio_1964_0_, 0, 4};
constexpr Ratio ratio_1964_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1964_1_{"atomic", "", "", ratio_1964_1_, 0, 0};
constexpr const ScaleEntry* scale_1964_[] = {&scale_1964_0_, &scale_1964_1_};
constexpr DefinitionEntry def_1964_{"MORK2", 0, 1, scale_1964_};
constexpr Ratio ratio_1965_0_[] = {{10, 7}};
constexpr ScaleEntry scale_1965_0_{"XFOC2", "", "", ratio_1965_0_, 0, 7};
constexpr Ratio ratio_1965_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1965_1_{"atomic", "", "", ratio_1965_1_, 0, 0};
constexpr const ScaleEntry* scale_1965_[] = {&scale_1965_0_, &scale_1965_1_};
constexpr DefinitionEntry def_1965_{"XFOC2", 0, 1, scale_1965_};
constexpr Ratio ratio_1966_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1966_0_{"YFARM2", "", "", ratio_1966_0_, 0, 18};
constexpr Ratio ratio_1966_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1966_1_{"atomic", "", "", ratio_1966_1_, 0, 0};
constexpr const ScaleEntry* scale_1966_[] = {&scale_1966_0_, &scale_1966_1_};
constexpr DefinitionEntry def_1966_{"YFARM2", 0, 1, scale_1966_};
constexpr Ratio ratio_1967_0_[] = {{10, 8}};
constexpr ScaleEntry scale_1967_0_{"CSAI2", "", "", ratio_1967_0_, 0, 8};
constexpr Ratio ratio_1967_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1967_1_{"atomic", "", "", ratio_1967_1_, 0, 0};
constexpr const ScaleEntry* scale_1967_[] = {&scale_1967_0_, &scale_1967_1_};
constexpr DefinitionEntry def_1967_{"CSAI2", 0, 1, scale_1967_};
constexpr Ratio ratio_1968_0_[] = {{10, 8}};
constexpr ScaleEntry scale_1968_0_{"CUSDT2", "", "", ratio_1968_0_, 0, 8};
constexpr Ratio ratio_1968_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1968_1_{"atomic", "", "", ratio_1968_1_, 0, 0};
constexpr const ScaleEntry* scale_1968_[] = {&scale_1968_0_, &scale_1968_1_};
constexpr DefinitionEntry def_1968_{"CUSDT2", 0, 1, scale_1968_};
constexpr Ratio ratio_1969_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1969_0_{"GIV2", "", "", ratio_1969_0_, 0, 18};
constexpr Ratio ratio_1969_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1969_1_{"atomic", "", "", ratio_1969_1_, 0, 0};
constexpr const ScaleEntry* scale_1969_[] = {&scale_1969_0_, &scale_1969_1_};
constexpr DefinitionEntry def_1969_{"GIV2", 0, 1, scale_1969_};
constexpr Ratio ratio_1970_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1970_0_{"FRMX2", "", "", ratio_1970_0_, 0, 18};
constexpr Ratio ratio_1970_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1970_1_{"atomic", "", "", ratio_1970_1_, 0, 0};
constexpr const ScaleEntry* scale_1970_[] = {&scale_1970_0_, &scale_1970_1_};
constexpr DefinitionEntry def_1970_{"FRMX2", 0, 1, scale_1970_};
constexpr Ratio ratio_1971_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1971_0_{"STAR2", "", "", ratio_1971_0_, 0, 18};
constexpr Ratio ratio_1971_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1971_1_{"atomic", "", "", ratio_1971_1_, 0, 0};
constexpr const ScaleEntry* scale_1971_[] = {&scale_1971_0_, &scale_1971_1_};
constexpr DefinitionEntry def_1971_{"STAR2", 0, 1, scale_1971_};
constexpr Ratio ratio_1972_0_[] = {{10, 8}};
constexpr ScaleEntry scale_1972_0_{"ILK2", "", "", ratio_1972_0_, 0, 8};
constexpr Ratio ratio_1972_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1972_1_{"atomic", "", "", ratio_1972_1_, 0, 0};
constexpr const ScaleEntry* scale_1972_[] = {&scale_1972_0_, &scale_1972_1_};
constexpr DefinitionEntry def_1972_{"ILK2", 0, 1, scale_1972_};
constexpr Ratio ratio_1973_0_[] = {{10, 3}};
constexpr ScaleEntry scale_1973_0_{"GUP2", "", "", ratio_1973_0_, 0, 3};
constexpr Ratio ratio_1973_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1973_1_{"atomic", "", "", ratio_1973_1_, 0, 0};
constexpr const ScaleEntry* scale_1973_[] = {&scale_1973_0_, &scale_1973_1_};
constexpr DefinitionEntry def_1973_{"GUP2", 0, 1, scale_1973_};
constexpr Ratio ratio_1974_0_[] = {{10, 5}};
constexpr ScaleEntry scale_1974_0_{"BWF2", "", "", ratio_1974_0_, 0, 5};
constexpr Ratio ratio_1974_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1974_1_{"atomic", "", "", ratio_1974_1_, 0, 0};
constexpr const ScaleEntry* scale_1974_[] = {&scale_1974_0_, &scale_1974_1_};
constexpr DefinitionEntry def_1974_{"BWF2", 0, 1, scale_1974_};
constexpr Ratio ratio_1975_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1975_0_{"DAM2", "", "", ratio_1975_0_, 0, 18};
constexpr Ratio ratio_1975_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1975_1_{"atomic", "", "", ratio_1975_1_, 0, 0};
constexpr const ScaleEntry* scale_1975_[] = {&scale_1975_0_, &scale_1975_1_};
constexpr DefinitionEntry def_1975_{"DAM2", 0, 1, scale_1975_};
constexpr Ratio ratio_1976_0_[] = {{10, 6}};
constexpr ScaleEntry scale_1976_0_{"CMS2", "", "", ratio_1976_0_, 0, 6};
constexpr Ratio ratio_1976_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1976_1_{"atomic", "", "", ratio_1976_1_, 0, 0};
constexpr const ScaleEntry* scale_1976_[] = {&scale_1976_0_, &scale_1976_1_};
constexpr DefinitionEntry def_1976_{"CMS2", 0, 1, scale_1976_};
constexpr Ratio ratio_1977_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1977_0_{"FRONT2", "", "", ratio_1977_0_, 0, 18};
constexpr Ratio ratio_1977_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1977_1_{"atomic", "", "", ratio_1977_1_, 0, 0};
constexpr const ScaleEntry* scale_1977_[] = {&scale_1977_0_, &scale_1977_1_};
constexpr DefinitionEntry def_1977_{"FRONT2", 0, 1, scale_1977_};
constexpr Ratio ratio_1978_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1978_0_{"IND2", "", "", ratio_1978_0_, 0, 18};
constexpr Ratio ratio_1978_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1978_1_{"atomic", "", "", ratio_1978_1_, 0, 0};
constexpr const ScaleEntry* scale_1978_[] = {&scale_1978_0_, &scale_1978_1_};
constexpr DefinitionEntry def_1978_{"IND2", 0, 1, scale_1978_};
constexpr Ratio ratio_1979_0_[] = {{10, 10}};
constexpr ScaleEntry scale_1979_0_{"ERC223", "", "", ratio_1979_0_, 0, 10};
constexpr Ratio ratio_1979_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1979_1_{"atomic", "", "", ratio_1979_1_, 0, 0};
constexpr const ScaleEntry* scale_1979_[] = {&scale_1979_0_, &scale_1979_1_};
constexpr DefinitionEntry def_1979_{"ERC223", 0, 1, scale_1979_};
constexpr Ratio ratio_1980_0_[] = {{10, 9}};
constexpr ScaleEntry scale_1980_0_{"XAMP2", "", "", ratio_1980_0_, 0, 9};
constexpr Ratio ratio_1980_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1980_1_{"atomic", "", "", ratio_1980_1_, 0, 0};
constexpr const ScaleEntry* scale_1980_[] = {&scale_1980_0_, &scale_1980_1_};
constexpr DefinitionEntry def_1980_{"XAMP2", 0, 1, scale_1980_};
constexpr Ratio ratio_1981_0_[] = {{10, 8}};
constexpr ScaleEntry scale_1981_0_{"FIRE3", "", "", ratio_1981_0_, 0, 8};
constexpr Ratio ratio_1981_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1981_1_{"atomic", "", "", ratio_1981_1_, 0, 0};
constexpr const ScaleEntry* scale_1981_[] = {&scale_1981_0_, &scale_1981_1_};
constexpr DefinitionEntry def_1981_{"FIRE3", 0, 1, scale_1981_};
constexpr Ratio ratio_1982_0_[] = {{10, 8}};
constexpr ScaleEntry scale_1982_0_{"FRNK2", "", "", ratio_1982_0_, 0, 8};
constexpr Ratio ratio_1982_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1982_1_{"atomic", "", "", ratio_1982_1_, 0, 0};
constexpr const ScaleEntry* scale_1982_[] = {&scale_1982_0_, &scale_1982_1_};
constexpr DefinitionEntry def_1982_{"FRNK2", 0, 1, scale_1982_};
constexpr Ratio ratio_1983_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1983_0_{"YLD3", "", "", ratio_1983_0_, 0, 18};
constexpr Ratio ratio_1983_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1983_1_{"atomic", "", "", ratio_1983_1_, 0, 0};
constexpr const ScaleEntry* scale_1983_[] = {&scale_1983_0_, &scale_1983_1_};
constexpr DefinitionEntry def_1983_{"YLD3", 0, 1, scale_1983_};
constexpr Ratio ratio_1984_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1984_0_{"RCN2", "", "", ratio_1984_0_, 0, 18};
constexpr Ratio ratio_1984_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1984_1_{"atomic", "", "", ratio_1984_1_, 0, 0};
constexpr const ScaleEntry* scale_1984_[] = {&scale_1984_0_, &scale_1984_1_};
constexpr DefinitionEntry def_1984_{"RCN2", 0, 1, scale_1984_};
constexpr Ratio ratio_1985_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1985_0_{"BOA2", "", "", ratio_1985_0_, 0, 18};
constexpr Ratio ratio_1985_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1985_1_{"atomic", "", "", ratio_1985_1_, 0, 0};
constexpr const ScaleEntry* scale_1985_[] = {&scale_1985_0_, &scale_1985_1_};
constexpr DefinitionEntry def_1985_{"BOA2", 0, 1, scale_1985_};
constexpr Ratio ratio_1986_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1986_0_{"ROOK2", "", "", ratio_1986_0_, 0, 18};
constexpr Ratio ratio_1986_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1986_1_{"atomic", "", "", ratio_1986_1_, 0, 0};
constexpr const ScaleEntry* scale_1986_[] = {&scale_1986_0_, &scale_1986_1_};
constexpr DefinitionEntry def_1986_{"ROOK2", 0, 1, scale_1986_};
constexpr Ratio ratio_1987_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1987_0_{"DEFI5", "", "", ratio_1987_0_, 0, 18};
constexpr Ratio ratio_1987_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1987_1_{"atomic", "", "", ratio_1987_1_, 0, 0};
constexpr const ScaleEntry* scale_1987_[] = {&scale_1987_0_, &scale_1987_1_};
constexpr DefinitionEntry def_1987_{"DEFI5", 0, 1, scale_1987_};
constexpr Ratio ratio_1988_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1988_0_{"GGTK2", "", "", ratio_1988_0_, 0, 18};
constexpr Ratio ratio_1988_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1988_1_{"atomic", "", "", ratio_1988_1_, 0, 0};
constexpr const ScaleEntry* scale_1988_[] = {&scale_1988_0_, &scale_1988_1_};
constexpr DefinitionEntry def_1988_{"GGTK2", 0, 1, scale_1988_};
constexpr Ratio ratio_1989_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1989_0_{"ECA2", "", "", ratio_1989_0_, 0, 18};
constexpr Ratio ratio_1989_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1989_1_{"atomic", "", "", ratio_1989_1_, 0, 0};
constexpr const ScaleEntry* scale_1989_[] = {&scale_1989_0_, &scale_1989_1_};
constexpr DefinitionEntry def_1989_{"ECA2", 0, 1, scale_1989_};
constexpr Ratio ratio_1990_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1990_0_{"DOTX2", "", "", ratio_1990_0_, 0, 18};
constexpr Ratio ratio_1990_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1990_1_{"atomic", "", "", ratio_1990_1_, 0, 0};
constexpr const ScaleEntry* scale_1990_[] = {&scale_1990_0_, &scale_1990_1_};
constexpr DefinitionEntry def_1990_{"DOTX2", 0, 1, scale_1990_};
constexpr Ratio ratio_1991_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1991_0_{"CPC2", "", "", ratio_1991_0_, 0, 18};
constexpr Ratio ratio_1991_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1991_1_{"atomic", "", "", ratio_1991_1_, 0, 0};
constexpr const ScaleEntry* scale_1991_[] = {&scale_1991_0_, &scale_1991_1_};
constexpr DefinitionEntry def_1991_{"CPC2", 0, 1, scale_1991_};
constexpr Ratio ratio_1992_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1992_0_{"PROB2", "", "", ratio_1992_0_, 0, 18};
constexpr Ratio ratio_1992_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1992_1_{"atomic", "", "", ratio_1992_1_, 0, 0};
constexpr const ScaleEntry* scale_1992_[] = {&scale_1992_0_, &scale_1992_1_};
constexpr DefinitionEntry def_1992_{"PROB2", 0, 1, scale_1992_};
constexpr Ratio ratio_1993_0_[] = {{10, 8}};
constexpr ScaleEntry scale_1993_0_{"BEFX2", "", "", ratio_1993_0_, 0, 8};
constexpr Ratio ratio_1993_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1993_1_{"atomic", "", "", ratio_1993_1_, 0, 0};
constexpr const ScaleEntry* scale_1993_[] = {&scale_1993_0_, &scale_1993_1_};
constexpr DefinitionEntry def_1993_{"BEFX2", 0, 1, scale_1993_};
constexpr Ratio ratio_1994_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1994_0_{"DDIM2", "", "", ratio_1994_0_, 0, 18};
constexpr Ratio ratio_1994_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1994_1_{"atomic", "", "", ratio_1994_1_, 0, 0};
constexpr const ScaleEntry* scale_1994_[] = {&scale_1994_0_, &scale_1994_1_};
constexpr DefinitionEntry def_1994_{"DDIM2", 0, 1, scale_1994_};
constexpr Ratio ratio_1995_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1995_0_{"ESS2", "", "", ratio_1995_0_, 0, 18};
constexpr Ratio ratio_1995_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1995_1_{"atomic", "", "", ratio_1995_1_, 0, 0};
constexpr const ScaleEntry* scale_1995_[] = {&scale_1995_0_, &scale_1995_1_};
constexpr DefinitionEntry def_1995_{"ESS2", 0, 1, scale_1995_};
constexpr Ratio ratio_1996_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1996_0_{"ADAI2", "", "", ratio_1996_0_, 0, 18};
constexpr Ratio ratio_1996_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1996_1_{"atomic", "", "", ratio_1996_1_, 0, 0};
constexpr const ScaleEntry* scale_1996_[] = {&scale_1996_0_, &scale_1996_1_};
constexpr DefinitionEntry def_1996_{"ADAI2", 0, 1, scale_1996_};
constexpr Ratio ratio_1997_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1997_0_{"PROM2", "", "", ratio_1997_0_, 0, 18};
constexpr Ratio ratio_1997_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1997_1_{"atomic", "", "", ratio_1997_1_, 0, 0};
constexpr const ScaleEntry* scale_1997_[] = {&scale_1997_0_, &scale_1997_1_};
constexpr DefinitionEntry def_1997_{"PROM2", 0, 1, scale_1997_};
constexpr Ratio ratio_1998_0_[] = {{10, 8}};
constexpr ScaleEntry scale_1998_0_{"IXT2", "", "", ratio_1998_0_, 0, 8};
constexpr Ratio ratio_1998_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1998_1_{"atomic", "", "", ratio_1998_1_, 0, 0};
constexpr const ScaleEntry* scale_1998_[] = {&scale_1998_0_, &scale_1998_1_};
constexpr DefinitionEntry def_1998_{"IXT2", 0, 1, scale_1998_};
constexpr Ratio ratio_1999_0_[] = {{10, 18}};
constexpr ScaleEntry scale_1999_0_{"RARI2", "", "", ratio_1999_0_, 0, 18};
constexpr Ratio ratio_1999_1_[] = {{10, 0}};
constexpr ScaleEntry scale_1999_1_{"atomic", "", "", ratio_1999_1_, 0, 0};
constexpr const ScaleEntry* scale_1999_[] = {&scale_1999_0_, &scale_1999_1_};
constexpr DefinitionEntry def_1999_{"RARI2", 0, 1, scale_1999_};
constexpr Ratio ratio_2000_0_[] = {{10, 18}};
constexpr ScaleEntry scale_2000_0_{"NOAHARK2", "", "", ratio_2000_0_, 0, 18};
constexpr Ratio ratio_2000_1_[] = {{10, 0}};
constexpr ScaleEntry scale_2000_1_{"atomic", "", "", ratio_2000_1_, 0, 0};
constexpr const ScaleEntry* scale_2000_[] = {&scale_2000_0_, &scale_2000_1_};
constexpr DefinitionEntry def_2000_{"NOAHARK2", 0, 1, scale_2000_};
constexpr Ratio ratio_2001_0_[] = {{10, 18}};
constexpr ScaleEntry scale_2001_0_{"CTCN2", "", "", ratio_2001_0_, 0, 18};
constexpr Ratio ratio_2001_1_[] = {{10, 0}};
constexpr ScaleEntry scale_2001_1_{"atomic", "", "", ratio_2001_1_, 0, 0};
constexpr const ScaleEntry* scale_2001_[] = {&scale_2001_0_, &scale_2001_1_};
constexpr DefinitionEntry def_2001_{"CTCN2", 0, 1, scale_2001_};
constexpr Ratio ratio_2002_0_[] = {{10, 18}};
constexpr ScaleEntry scale_2002_0_{"DEVE2", "", "", ratio_2002_0_, 0, 18};
constexpr Ratio ratio_2002_1_[] = {{10, 0}};
constexpr ScaleEntry scale_2002_1_{"atomic", "", "", ratio_2002_1_, 0, 0};
constexpr const ScaleEntry* scale_2002_[] = {&scale_2002_0_, &scale_2002_1_};
constexpr DefinitionEntry def_2002_{"DEVE2", 0, 1, scale_2002_};
constexpr Ratio ratio_2003_0_[] = {{10, 8}};
constexpr ScaleEntry scale_2003_0_{"1WO2", "", "", ratio_2003_0_, 0, 8};
constexpr Ratio ratio_2003_1_[] = {{10, 0}};
constexpr ScaleEntry scale_2003_1_{"atomic", "", "", ratio_2003_1_, 0, 0};
constexpr const ScaleEntry* scale_2003_[] = {&scale_2003_0_, &scale_2003_1_};
constexpr DefinitionEntry def_2003_{"1WO2", 0, 1, scale_2003_};
constexpr Ratio ratio_2004_0_[] = {{10, 18}};
constexpr ScaleEntry scale_2004_0_{"SBTC4", "", "", ratio_2004_0_, 0, 18};
constexpr Ratio ratio_2004_1_[] = {{10, 0}};
constexpr ScaleEntry scale_2004_1_{"atomic", "", "", ratio_2004_1_, 0, 0};
constexpr const ScaleEntry* scale_2004_[] = {&scale_2004_0_, &scale_2004_1_};
constexpr DefinitionEntry def_2004_{"SBTC4", 0, 1, scale_2004_};
constexpr Ratio ratio_2005_0_[] = {{10, 18}};
constexpr ScaleEntry scale_2005_0_{"REEF2", "", "", ratio_2005_0_, 0, 18};
constexpr Ratio ratio_2005_1_[] = {{10, 0}};
constexpr ScaleEntry scale_2005_1_{"atomic", "", "", ratio_2005_1_, 0, 0};
constexpr const ScaleEntry* scale_2005_[] = {&scale_2005_0_, &scale_2005_1_};
constexpr DefinitionEntry def_2005_{"REEF2", 0, 1, scale_2005_};
constexpr Ratio ratio_2006_0_[] = {{10, 18}};
constexpr ScaleEntry scale_2006_0_{"LBA2", "", "", ratio_2006_0_, 0, 18};
constexpr Ratio ratio_2006_1_[] = {{10, 0}};
constexpr ScaleEntry scale_2006_1_{"atomic", "", "", ratio_2006_1_, 0, 0};
constexpr const ScaleEntry* scale_2006_[] = {&scale_2006_0_, &scale_2006_1_};
constexpr DefinitionEntry def_2006_{"LBA2", 0, 1, scale_2006_};
constexpr Ratio ratio_2007_0_[] = {{10, 18}};
constexpr ScaleEntry scale_2007_0_{"SNOW2", "", "", ratio_2007_0_, 0, 18};
constexpr Ratio ratio_2007_1_[] = {{10, 0}};
constexpr ScaleEntry scale_2007_1_{"atomic", "", "", ratio_2007_1_, 0, 0};
constexpr const ScaleEntry* scale_2007_[] = {&scale_2007_0_, &scale_2007_1_};
constexpr DefinitionEntry def_2007_{"SNOW2", 0, 1, scale_2007_};
constexpr Ratio ratio_2008_0_[] = {{10, 18}};
constexpr ScaleEntry scale_2008_0_{"CEZ2", "", "", ratio_2008_0_, 0, 18};
constexpr Ratio ratio_2008_1_[] = {{10, 0}};
constexpr ScaleEntry scale_2008_1_{"atomic", "", "", ratio_2008_1_, 0, 0};
constexpr const ScaleEntry* scale_2008_[] = {&scale_2008_0_, &scale_2008_1_};
constexpr DefinitionEntry def_2008_{"CEZ2", 0, 1, scale_2008_};
constexpr Ratio ratio_2009_0_[] = {{10, 18}};
constexpr ScaleEntry scale_2009_0_{"METM2", "", "", ratio_2009_0_, 0, 18};
constexpr Ratio ratio_2009_1_[] = {{10, 0}};
constexpr ScaleEntry scale_2009_1_{"atomic", "", "", ratio_2009_1_, 0, 0};
constexpr const ScaleEntry* scale_2009_[] = {&scale_2009_0_, &scale_2009_1_};
constexpr DefinitionEntry def_2009_{"METM2", 0, 1, scale_2009_};
constexpr Ratio ratio_2010_0_[] = {{10, 18}};
constexpr ScaleEntry scale_2010_0_{"YFMS2", "", "", ratio_2010_0_, 0, 18};
constexpr Ratio ratio_2010_1_[] = {{10, 0}};
constexpr ScaleEntry scale_2010_1_{"atomic", "", "", ratio_2010_1_, 0, 0};
constexpr const ScaleEntry* scale_2010_[] = {&scale_2010_0_, &scale_2010_1_};
constexpr DefinitionEntry def_2010_{"YFMS2", 0, 1, scale_2010_};
constexpr Ratio ratio_2011_0_[] = {{10, 18}};
constexpr ScaleEntry scale_2011_0_{"VIDT2", "", "", ratio_2011_0_, 0, 18};
constexpr Ratio ratio_2011_1_[] = {{10, 0}};
constexpr ScaleEntry scale_2011_1_{"atomic", "", "", ratio_2011_1_, 0, 0};
constexpr const ScaleEntry* scale_2011_[] = {&scale_2011_0_, &scale_2011_1_};
constexpr DefinitionEntry def_2011_{"VIDT2", 0, 1, scale_2011_};
constexpr Ratio ratio_2012_0_[] = {{10, 18}};
constexpr ScaleEntry scale_2012_0_{"AMP2", "", "", ratio_2012_0_, 0, 18};
constexpr Ratio ratio_2012_1_[] = {{10, 0}};
constexpr ScaleEntry scale_2012_1_{"atomic", "", "", ratio_2012_1_, 0, 0};
constexpr const ScaleEntry* scale_2012_[] = {&scale_2012_0_, &scale_2012_1_};
constexpr DefinitionEntry def_2012_{"AMP2", 0, 1, scale_2012_};
constexpr Ratio ratio_2013_0_[] = {{10, 18}};
constexpr ScaleEntry scale_2013_0_{"ORBS2", "", "", ratio_2013_0_, 0, 18};
constexpr Ratio ratio_2013_1_[] = {{10, 0}};
constexpr ScaleEntry scale_2013_1_{"atomic", "", "", ratio_2013_1_, 0, 0};
constexpr const ScaleEntry* scale_2013_[] = {&scale_2013_0_, &scale_2013_1_};
constexpr DefinitionEntry def_2013_{"ORBS2", 0, 1, scale_2013_};
constexpr Ratio ratio_2014_0_[] = {{10, 18}};
constexpr ScaleEntry scale_2014_0_{"A2", "", "", ratio_2014_0_, 0, 18};
constexpr Ratio ratio_2014_1_[] = {{10, 0}};
constexpr ScaleEntry scale_2014_1_{"atomic", "", "", ratio_2014_1_, 0, 0};
constexpr const ScaleEntry* scale_2014_[] = {&scale_2014_0_, &scale_2014_1_};
constexpr DefinitionEntry def_2014_{"A2", 0, 1, scale_2014_};
constexpr Ratio ratio_2015_0_[] = {{10, 8}};
constexpr ScaleEntry scale_2015_0_{"NANJ2", "", "", ratio_2015_0_, 0, 8};
constexpr Ratio ratio_2015_1_[] = {{10, 0}};
constexpr ScaleEntry scale_2015_1_{"atomic", "", "", ratio_2015_1_, 0, 0};
constexpr const ScaleEntry* scale_2015_[] = {&scale_2015_0_, &scale_2015_1_};
constexpr DefinitionEntry def_2015_{"NANJ2", 0, 1, scale_2015_};
constexpr Ratio ratio_2016_0_[] = {{10, 18}};
constexpr ScaleEntry scale_2016_0_{"FL2", "", "", ratio_2016_0_, 0, 18};
constexpr Ratio ratio_2016_1_[] = {{10, 0}};
constexpr ScaleEntry scale_2016_1_{"atomic", "", "", ratio_2016_1_, 0, 0};
constexpr const ScaleEntry* scale_2016_[] = {&scale_2016_0_, &scale_2016_1_};
constexpr DefinitionEntry def_2016_{"FL2", 0, 1, scale_2016_};
constexpr Ratio ratio_2017_0_[] = {{10, 18}};
constexpr ScaleEntry scale_2017_0_{"COMBO2", "", "", ratio_2017_0_, 0, 18};
constexpr Ratio ratio_2017_1_[] = {{10, 0}};
constexpr ScaleEntry scale_2017_1_{"atomic", "", "", ratio_2017_1_, 0, 0};
constexpr const ScaleEntry* scale_2017_[] = {&scale_2017_0_, &scale_2017_1_};
constexpr DefinitionEntry def_2017_{"COMBO2", 0, 1, scale_2017_};
constexpr Ratio ratio_2018_0_[] = {{10, 18}};
constexpr ScaleEntry scale_2018_0_{"FSW2", "", "", ratio_2018_0_, 0, 18};
constexpr Ratio ratio_2018_1_[] = {{10, 0}};
constexpr ScaleEntry scale_2018_1_{"atomic", "", "", ratio_2018_1_, 0, 0};
constexpr const ScaleEntry* scale_2018_[] = {&scale_2018_0_, &scale_2018_1_};
constexpr DefinitionEntry def_2018_{"FSW2", 0, 1, scale_2018_};
constexpr Ratio ratio_2019_0_[] = {{10, 18}};
constexpr ScaleEntry scale_2019_0_{"THETA2", "", "THETA", ratio_2019_0_, 0, 18};
constexpr Ratio ratio_2019_1_[] = {{10, 0}};
constexpr ScaleEntry scale_2019_1_{"atomic", "", "", ratio_2019_1_, 0, 0};
constexpr const ScaleEntry* scale_2019_[] = {&scale_2019_0_, &scale_2019_1_};
constexpr DefinitionEntry def_2019_{"THETA2", 0, 1, scale_2019_};
constexpr Ratio ratio_2020_0_[] = {{10, 18}};
constexpr ScaleEntry scale_2020_0_{"FTM3", "", "FTM", ratio_2020_0_, 0, 18};
constexpr Ratio ratio_2020_1_[] = {{10, 0}};
constexpr ScaleEntry scale_2020_1_{"atomic", "", "", ratio_2020_1_, 0, 0};
constexpr const ScaleEntry* scale_2020_[] = {&scale_2020_0_, &scale_2020_1_};
constexpr DefinitionEntry def_2020_{"FTM3", 0, 1, scale_2020_};
constexpr Ratio ratio_2021_0_[] = {{10, 18}};
constexpr ScaleEntry scale_2021_0_{"QNT3", "", "QNT", ratio_2021_0_, 0, 18};
constexpr Ratio ratio_2021_1_[] = {{10, 0}};
constexpr ScaleEntry scale_2021_1_{"atomic", "", "", ratio_2021_1_, 0, 0};
constexpr const ScaleEntry* scale_2021_[] = {&scale_2021_0_, &scale_2021_1_};
constexpr DefinitionEntry def_2021_{"QNT3", 0, 1, scale_2021_};
constexpr Ratio ratio_2022_0_[] = {{10, 18}};
constexpr ScaleEntry scale_2022_0_{"UNI2", "", "UNI", ratio_2022_0_, 0, 18};
constexpr Ratio ratio_2022_1_[] = {{10, 0}};
constexpr ScaleEntry scale_2022_1_{"atomic", "", "", ratio_2022_1_, 0, 0};
constexpr const ScaleEntry* scale_2022_[] = {&scale_2022_0_, &scale_2022_1_};
constexpr DefinitionEntry def_2022_{"UNI2", 0, 1, scale_2022_};
constexpr Ratio ratio_2023_0_[] = {{10, 18}};
constexpr ScaleEntry scale_2023_0_{"MANA2", "", "MANA", ratio_2023_0_, 0, 18};
constexpr Ratio ratio_2023_1_[] = {{10, 0}};
constexpr ScaleEntry scale_2023_1_{"atomic", "", "", ratio_2023_1_, 0, 0};
constexpr const ScaleEntry* scale_2023_[] = {&scale_2023_0_, &scale_2023_1_};
constexpr DefinitionEntry def_2023_{"MANA2", 0, 1, scale_2023_};
constexpr Ratio ratio_2024_0_[] = {{10, 18}};
constexpr ScaleEntry scale_2024_0_{"SNX2", "", "SNX", ratio_2024_0_, 0, 18};
constexpr Ratio ratio_2024_1_[] = {{10, 0}};
constexpr ScaleEntry scale_2024_1_{"atomic", "", "", ratio_2024_1_, 0, 0};
constexpr const ScaleEntry* scale_2024_[] = {&scale_2024_0_, &scale_2024_1_};
constexpr DefinitionEntry def_2024_{"SNX2", 0, 1, scale_2024_};
constexpr Ratio ratio_2025_0_[] = {{10, 18}};
constexpr ScaleEntry scale_2025_0_{"MKR2", "", "MKR", ratio_2025_0_, 0, 18};
constexpr Ratio ratio_2025_1_[] = {{10, 0}};
constexpr ScaleEntry scale_2025_1_{"atomic", "", "", ratio_2025_1_, 0, 0};
constexpr const ScaleEntry* scale_2025_[] = {&scale_2025_0_, &scale_2025_1_};
constexpr DefinitionEntry def_2025_{"MKR2", 0, 1, scale_2025_};
constexpr Ratio ratio_2026_0_[] = {{10, 18}};
constexpr ScaleEntry scale_2026_0_{"ARB2", "", "ARB", ratio_2026_0_, 0, 18};
constexpr Ratio ratio_2026_1_[] = {{10, 0}};
constexpr ScaleEntry scale_2026_1_{"atomic", "", "", ratio_2026_1_, 0, 0};
constexpr const ScaleEntry* scale_2026_[] = {&scale_2026_0_, &scale_2026_1_};
constexpr DefinitionEntry def_2026_{"ARB2", 0, 1, scale_2026_};
constexpr Ratio ratio_2027_0_[] = {{10, 18}};
constexpr ScaleEntry scale_2027_0_{"SAND2", "", "SAND", ratio_2027_0_, 0, 18};
constexpr Ratio ratio_2027_1_[] = {{10, 0}};
constexpr ScaleEntry scale_2027_1_{"atomic", "", "", ratio_2027_1_, 0, 0};
constexpr const ScaleEntry* scale_2027_[] = {&scale_2027_0_, &scale_2027_1_};
constexpr DefinitionEntry def_2027_{"SAND2", 0, 1, scale_2027_};
constexpr Ratio ratio_2028_0_[] = {{10, 18}};
constexpr ScaleEntry scale_2028_0_{"STKAAVE2", "", "stkAAVE", ratio_2028_0_, 0, 18};
constexpr Ratio ratio_2028_1_[] = {{10, 0}};
constexpr ScaleEntry scale_2028_1_{"atomic", "", "", ratio_2028_1_, 0, 0};
constexpr const ScaleEntry* scale_2028_[] = {&scale_2028_0_, &scale_2028_1_};
constexpr DefinitionEntry def_2028_{"STKAAVE2", 0, 1, scale_2028_};
constexpr Ratio ratio_2029_0_[] = {{10, 18}};
constexpr ScaleEntry scale_2029_0_{"PAXG3", "", "PAXG", ratio_2029_0_, 0, 18};
constexpr Ratio ratio_2029_1_[] = {{10, 0}};
constexpr ScaleEntry scale_2029_1_{"atomic", "", "", ratio_2029_1_, 0, 0};
constexpr const ScaleEntry* scale_2029_[] = {&scale_2029_0_, &scale_2029_1_};
constexpr DefinitionEntry def_2029_{"PAXG3", 0, 1, scale_2029_};
constexpr Ratio ratio_2030_0_[] = {{10, 18}};
constexpr ScaleEntry scale_2030_0_{"VEN2", "", "VEN", ratio_2030_0_, 0, 18};
constexpr Ratio ratio_2030_1_[] = {{10, 0}};
constexpr ScaleEntry scale_2030_1_{"atomic", "", "", ratio_2030_1_, 0, 0};
constexpr const ScaleEntry* scale_2030_[] = {&scale_2030_0_, &scale_2030_1_};
constexpr DefinitionEntry def_2030_{"VEN2", 0, 1, scale_2030_};
constexpr Ratio ratio_2031_0_[] = {{10, 18}};
constexpr ScaleEntry scale_2031_0_{"INJ3", "", "INJ", ratio_2031_0_, 0, 18};
constexpr Ratio ratio_2031_1_[] = {{10, 0}};
constexpr ScaleEntry scale_2031_1_{"atomic", "", "", ratio_2031_1_, 0, 0};
constexpr const ScaleEntry* scale_2031_[] = {&scale_2031_0_, &scale_2031_1_};
constexpr DefinitionEntry def_2031_{"INJ3", 0, 1, scale_2031_};
constexpr Ratio ratio_2032_0_[] = {{10, 18}};
constexpr ScaleEntry scale_2032_0_{"FRAX3", "", "FRAX", ratio_2032_0_, 0, 18};
constexpr Ratio ratio_2032_1_[] = {{10, 0}};
constexpr ScaleEntry scale_2032_1_{"atomic", "", "", ratio_2032_1_, 0, 0};
constexpr const ScaleEntry* scale_2032_[] = {&scale_2032_0_, &scale_2032_1_};
constexpr DefinitionEntry def_2032_{"FRAX3", 0, 1, scale_2032_};
constexpr Ratio ratio_2033_0_[] = {{10, 18}};
constexpr ScaleEntry scale_2033_0_{"MATIC3", "", "MATIC", ratio_2033_0_, 0, 18};
constexpr Ratio ratio_2033_1_[] = {{10, 0}};
constexpr ScaleEntry scale_2033_1_{"atomic", "", "", ratio_2033_1_, 0, 0};
constexpr const ScaleEntry* scale_2033_[] = {&scale_2033_0_, &scale_2033_1_};
constexpr DefinitionEntry def_2033_{"MATIC3", 0, 1, scale_2033_};
constexpr Ratio ratio_2034_0_[] = {{10, 18}};
constexpr ScaleEntry scale_2034_0_{"USDT2", "", "USDT", ratio_2034_0_, 0, 18};
constexpr Ratio ratio_2034_1_[] = {{10, 0}};
constexpr ScaleEntry scale_2034_1_{"atomic", "", "", ratio_2034_1_, 0, 0};
constexpr const ScaleEntry* scale_2034_[] = {&scale_2034_0_, &scale_2034_1_};
constexpr DefinitionEntry def_2034_{"USDT2", 0, 1, scale_2034_};
constexpr Ratio ratio_2035_0_[] = {{10, 6}};
constexpr ScaleEntry scale_2035_0_{"XAUT3", "", "XAUt", ratio_2035_0_, 0, 6};
constexpr Ratio ratio_2035_1_[] = {{10, 0}};
constexpr ScaleEntry scale_2035_1_{"atomic", "", "", ratio_2035_1_, 0, 0};
constexpr const ScaleEntry* scale_2035_[] = {&scale_2035_0_, &scale_2035_1_};
constexpr DefinitionEntry def_2035_{"XAUT3", 0, 1, scale_2035_};
constexpr Ratio ratio_2036_0_[] = {{10, 18}};
constexpr ScaleEntry scale_2036_0_{"APE3", "", "APE", ratio_2036_0_, 0, 18};
constexpr Ratio ratio_2036_1_[] = {{10, 0}};
constexpr ScaleEntry scale_2036_1_{"atomic", "", "", ratio_2036_1_, 0, 0};
constexpr const ScaleEntry* scale_2036_[] = {&scale_2036_0_, &scale_2036_1_};
constexpr DefinitionEntry def_2036_{"APE3", 0, 1, scale_2036_};
constexpr Ratio ratio_2037_0_[] = {{10, 18}};
constexpr ScaleEntry scale_2037_0_{"USDP3", "", "USDP", ratio_2037_0_, 0, 18};
constexpr Ratio ratio_2037_1_[] = {{10, 0}};
constexpr ScaleEntry scale_2037_1_{"atomic", "", "", ratio_2037_1_, 0, 0};
constexpr const ScaleEntry* scale_2037_[] = {&scale_2037_0_, &scale_2037_1_};
constexpr DefinitionEntry def_2037_{"USDP3", 0, 1, scale_2037_};
constexpr Ratio ratio_2038_0_[] = {{10, 18}};
constexpr ScaleEntry scale_2038_0_{"HEX3", "", "HEX", ratio_2038_0_, 0, 18};
constexpr Ratio ratio_2038_1_[] = {{10, 0}};
constexpr ScaleEntry scale_2038_1_{"atomic", "", "", ratio_2038_1_, 0, 0};
constexpr const ScaleEntry* scale_2038_[] = {&scale_2038_0_, &scale_2038_1_};
constexpr DefinitionEntry def_2038_{"HEX3", 0, 1, scale_2038_};
constexpr Ratio ratio_2039_0_[] = {{10, 18}};
constexpr ScaleEntry scale_2039_0_{"STETH4", "", "stETH", ratio_2039_0_, 0, 18};
constexpr Ratio ratio_2039_1_[] = {{10, 0}};
constexpr ScaleEntry scale_2039_1_{"atomic", "", "", ratio_2039_1_, 0, 0};
constexpr const ScaleEntry* scale_2039_[] = {&scale_2039_0_, &scale_2039_1_};
constexpr DefinitionEntry def_2039_{"STETH4", 0, 1, scale_2039_};
constexpr Ratio ratio_2040_0_[] = {{10, 8}};
constexpr ScaleEntry scale_2040_0_{"WBTC2", "", "WBTC", ratio_2040_0_, 0, 8};
constexpr Ratio ratio_2040_1_[] = {{10, 0}};
constexpr ScaleEntry scale_2040_1_{"atomic", "", "", ratio_2040_1_, 0, 0};
constexpr const ScaleEntry* scale_2040_[] = {&scale_2040_0_, &scale_2040_1_};
constexpr DefinitionEntry def_2040_{"WBTC2", 0, 1, scale_2040_};
constexpr Ratio ratio_2041_0_[] = {{10, 18}};
constexpr ScaleEntry scale_2041_0_{"OKB3", "", "OKB", ratio_2041_0_, 0, 18};
constexpr Ratio ratio_2041_1_[] = {{10, 0}};
constexpr ScaleEntry scale_2041_1_{"atomic", "", "", ratio_2041_1_, 0, 0};
constexpr const ScaleEntry* scale_2041_[] = {&scale_2041_0_, &scale_2041_1_};
constexpr DefinitionEntry def_2041_{"OKB3", 0, 1, scale_2041_};
constexpr Ratio ratio_2042_0_[] = {{10, 18}};
constexpr ScaleEntry scale_2042_0_{"TRX2", "", "TRX", ratio_2042_0_, 0, 18};
constexpr Ratio ratio_2042_1_[] = {{10, 0}};
constexpr ScaleEntry scale_2042_1_{"atomic", "", "", ratio_2042_1_, 0, 0};
constexpr const ScaleEntry* scale_2042_[] = {&scale_2042_0_, &scale_2042_1_};
constexpr DefinitionEntry def_2042_{"TRX2", 0, 1, scale_2042_};
constexpr Ratio ratio_2043_0_[] = {{10, 18}};
constexpr ScaleEntry scale_2043_0_{"SHIB2", "", "SHIB", ratio_2043_0_, 0, 18};
constexpr Ratio ratio_2043_1_[] = {{10, 0}};
constexpr ScaleEntry scale_2043_1_{"atomic", "", "", ratio_2043_1_, 0, 0};
constexpr const ScaleEntry* scale_2043_[] = {&scale_2043_0_, &scale_2043_1_};
constexpr DefinitionEntry def_2043_{"SHIB2", 0, 1, scale_2043_};
constexpr Ratio ratio_2044_0_[] = {{10, 9}};
constexpr ScaleEntry scale_2044_0_{"DAWGS2", "", "DAWGS", ratio_2044_0_, 0, 9};
constexpr Ratio ratio_2044_1_[] = {{10, 0}};
constexpr ScaleEntry scale_2044_1_{"atomic", "", "", ratio_2044_1_, 0, 0};
constexpr const ScaleEntry* scale_2044_[] = {&scale_2044_0_, &scale_2044_1_};
constexpr DefinitionEntry def_2044_{"DAWGS2", 0, 1, scale_2044_};
constexpr Ratio ratio_2045_0_[] = {{10, 18}};
constexpr ScaleEntry scale_2045_0_{"TDAI2", "", "tDAI", ratio_2045_0_, 0, 18};
constexpr Ratio ratio_2045_1_[] = {{10, 0}};
constexpr ScaleEntry scale_2045_1_{"atomic", "", "", ratio_2045_1_, 0, 0};
constexpr const ScaleEntry* scale_2045_[] = {&scale_2045_0_, &scale_2045_1_};
constexpr DefinitionEntry def_2045_{"TDAI2", 0, 1, scale_2045_};
constexpr Ratio ratio_2046_0_[] = {{10, 18}};
constexpr ScaleEntry scale_2046_0_{"BNB3", "", "BNB", ratio_2046_0_, 0, 18};
constexpr Ratio ratio_2046_1_[] = {{10, 0}};
constexpr ScaleEntry scale_2046_1_{"atomic", "", "", ratio_2046_1_, 0, 0};
constexpr const ScaleEntry* scale_2046_[] = {&scale_2046_0_, &scale_2046_1_};
constexpr DefinitionEntry def_2046_{"BNB3", 0, 1, scale_2046_};
constexpr Ratio ratio_2047_0_[] = {{10, 18}};
constexpr ScaleEntry scale_2047_0_{"PEPE2", "", "PEPE", ratio_2047_0_, 0, 18};
constexpr Ratio ratio_2047_1_[] = {{10, 0}};
constexpr ScaleEntry scale_2047_1_{"atomic", "", "", ratio_2047_1_, 0, 0};
constexpr const ScaleEntry* scale_2047_[] = {&scale_2047_0_, &scale_2047_1_};
constexpr DefinitionEntry def_2047_{"PEPE2", 0, 1, scale_2047_};
constexpr Ratio ratio_2048_0_[] = {{10, 18}};
constexpr ScaleEntry scale_2048_0_{"CRO2", "", "CRO", ratio_2048_0_, 0, 18};
constexpr Ratio ratio_2048_1_[] = {{10, 0}};
constexpr ScaleEntry scale_2048_1_{"atomic", "", "", ratio_2048_1_, 0, 0};
constexpr const ScaleEntry* scale_2048_[] = {&scale_2048_0_, &scale_2048_1_};
constexpr DefinitionEntry def_2048_{"CRO2", 0, 1, scale_2048_};
constexpr Ratio ratio_2049_0_[] = {{10, 18}};
constexpr ScaleEntry scale_2049_0_{"RETH2", "", "rETH", ratio_2049_0_, 0, 18};
constexpr Ratio ratio_2049_1_[] = {{10, 0}};
constexpr ScaleEntry scale_2049_1_{"atomic", "", "", ratio_2049_1_, 0, 0};
constexpr const ScaleEntry* scale_2049_[] = {&scale_2049_0_, &scale_2049_1_};
constexpr DefinitionEntry def_2049_{"RETH2", 0, 1, scale_2049_};
constexpr Ratio ratio_2050_0_[] = {{10, 18}};
constexpr ScaleEntry scale_2050_0_{"LINK2", "", "LINK", ratio_2050_0_, 0, 18};
constexpr Ratio ratio_2050_1_[] = {{10, 0}};
constexpr ScaleEntry scale_2050_1_{"atomic", "", "", ratio_2050_1_, 0, 0};
constexpr const ScaleEntry* scale_2050_[] = {&scale_2050_0_, &scale_2050_1_};
constexpr DefinitionEntry def_2050_{"LINK2", 0, 1, scale_2050_};
constexpr Ratio ratio_2051_0_[] = {{10, 18}};
constexpr ScaleEntry scale_2051_0_{"GRT3", "", "GRT", ratio_2051_0_, 0, 18};
constexpr Ratio ratio_2051_1_[] = {{10, 0}};
constexpr ScaleEntry scale_2051_1_{"atomic", "", "", ratio_2051_1_, 0, 0};
constexpr const ScaleEntry* scale_2051_[] = {&scale_2051_0_, &scale_2051_1_};
constexpr DefinitionEntry def_2051_{"GRT3", 0, 1, scale_2051_};
constexpr Ratio ratio_2052_0_[] = {{10, 18}};
constexpr ScaleEntry scale_2052_0_{"CHZ2", "", "CHZ", ratio_2052_0_, 0, 18};
constexpr Ratio ratio_2052_1_[] = {{10, 0}};
constexpr ScaleEntry scale_2052_1_{"atomic", "", "", ratio_2052_1_, 0, 0};
constexpr const ScaleEntry* scale_2052_[] = {&scale_2052_0_, &scale_2052_1_};
constexpr DefinitionEntry def_2052_{"CHZ2", 0, 1, scale_2052_};
constexpr Ratio ratio_2053_0_[] = {{10, 18}};
constexpr ScaleEntry scale_2053_0_{"RNDR3", "", "RNDR", ratio_2053_0_, 0, 18};
constexpr Ratio ratio_2053_1_[] = {{10, 0}};
constexpr ScaleEntry scale_2053_1_{"atomic", "", "", ratio_2053_1_, 0, 0};
constexpr const ScaleEntry* scale_2053_[] = {&scale_2053_0_, &scale_2053_1_};
constexpr DefinitionEntry def_2053_{"RNDR3", 0, 1, scale_2053_};
constexpr Ratio ratio_2054_0_[] = {{10, 18}};
constexpr ScaleEntry scale_2054_0_{"TUSD2", "", "TUSD", ratio_2054_0_, 0, 18};
constexpr Ratio ratio_2054_1_[] = {{10, 0}};
constexpr ScaleEntry scale_2054_1_{"atomic", "", "", ratio_2054_1_, 0, 0};
constexpr const ScaleEntry* scale_2054_[] = {&scale_2054_0_, &scale_2054_1_};
constexpr DefinitionEntry def_2054_{"TUSD2", 0, 1, scale_2054_};
constexpr Ratio ratio_2055_0_[] = {{10, 18}};
constexpr ScaleEntry scale_2055_0_{"RPL3", "", "RPL", ratio_2055_0_, 0, 18};
constexpr Ratio ratio_2055_1_[] = {{10, 0}};
constexpr ScaleEntry scale_2055_1_{"atomic", "", "", ratio_2055_1_, 0, 0};
constexpr const ScaleEntry* scale_2055_[] = {&scale_2055_0_, &scale_2055_1_};
constexpr DefinitionEntry def_2055_{"RPL3", 0, 1, scale_2055_};
constexpr Ratio ratio_2056_0_[] = {{10, 18}};
constexpr ScaleEntry scale_2056_0_{"BUSD2", "", "BUSD", ratio_2056_0_, 0, 18};
constexpr Ratio ratio_2056_1_[] = {{10, 0}};
constexpr ScaleEntry scale_2056_1_{"atomic", "", "", ratio_2056_1_, 0, 0};
constexpr const ScaleEntry* scale_2056_[] = {&scale_2056_0_, &scale_2056_1_};
constexpr DefinitionEntry def_2056_{"BUSD2", 0, 1, scale_2056_};
constexpr Ratio ratio_2057_0_[] = {{10, 18}};
constexpr ScaleEntry scale_2057_0_{"TUSDC2", "", "tUSDC", ratio_2057_0_, 0, 18};
constexpr Ratio ratio_2057_1_[] = {{10, 0}};
constexpr ScaleEntry scale_2057_1_{"atomic", "", "", ratio_2057_1_, 0, 0};
constexpr const ScaleEntry* scale_2057_[] = {&scale_2057_0_, &scale_2057_1_};
constexpr DefinitionEntry def_2057_{"TUSDC2", 0, 1, scale_2057_};
constexpr Ratio ratio_2058_0_[] = {{10, 18}};
constexpr ScaleEntry scale_2058_0_{"USDD2", "", "USDD", ratio_2058_0_, 0, 18};
constexpr Ratio ratio_2058_1_[] = {{10, 0}};
constexpr ScaleEntry scale_2058_1_{"atomic", "", "", ratio_2058_1_, 0, 0};
constexpr const ScaleEntry* scale_2058_[] = {&scale_2058_0_, &scale_2058_1_};
constexpr DefinitionEntry def_2058_{"USDD2", 0, 1, scale_2058_};
constexpr Ratio ratio_2059_0_[] = {{10, 6}};
constexpr ScaleEntry scale_2059_0_{"XAUT4", "", "XAUt", ratio_2059_0_, 0, 6};
constexpr Ratio ratio_2059_1_[] = {{10, 0}};
constexpr ScaleEntry scale_2059_1_{"atomic", "", "", ratio_2059_1_, 0, 0};
constexpr const ScaleEntry* scale_2059_[] = {&scale_2059_0_, &scale_2059_1_};
constexpr DefinitionEntry def_2059_{"XAUT4", 0, 1, scale_2059_};
constexpr Ratio ratio_2060_0_[] = {{10, 9}};
constexpr ScaleEntry scale_2060_0_{"DAWGS3", "", "DAWGS", ratio_2060_0_, 0, 9};
constexpr Ratio ratio_2060_1_[] = {{10, 0}};
constexpr ScaleEntry scale_2060_1_{"atomic", "", "", ratio_2060_1_, 0, 0};
constexpr const ScaleEntry* scale_2060_[] = {&scale_2060_0_, &scale_2060_1_};
constexpr DefinitionEntry def_2060_{"DAWGS3", 0, 1, scale_2060_};
constexpr Ratio ratio_2061_0_[] = {{10, 8}};
constexpr ScaleEntry scale_2061_0_{"NMC", "", "ℕ", ratio_2061_0_, 0, 8};
constexpr Ratio ratio_2061_1_[] = {{10, 0}};
constexpr ScaleEntry scale_2061_1_{"satoshi", "", "sats", ratio_2061_1_, 0, 0};
constexpr const ScaleEntry* scale_2061_[] = {&scale_2061_0_, &scale_2061_1_};
constexpr DefinitionEntry def_2061_{"NMC", 0, 1, scale_2061_};
constexpr Ratio ratio_2062_0_[] = {{10, 8}};
constexpr ScaleEntry scale_2062_0_{"tnNMC", "", "ℕ", ratio_2062_0_, 0, 8};
constexpr Ratio ratio_2062_1_[] = {{10, 0}};
constexpr ScaleEntry scale_2062_1_{"satoshi", "", "sats", ratio_2062_1_, 0, 0};
constexpr const ScaleEntry* scale_2062_[] = {&scale_2062_0_, &scale_2062_1_};
constexpr DefinitionEntry def_2062_{"tnNMC", 0, 1, scale_2062_};
constexpr Ratio ratio_2063_0_[] = {{10, 8}};
constexpr ScaleEntry scale_2063_0_{"BTC", "", "tBTC", ratio_2063_0_, 0, 8};
constexpr Ratio ratio_2063_1_[] = {{10, 5}};
constexpr ScaleEntry scale_2063_1_{"mBTC", "", "mBTC", ratio_2063_1_, 0, 5};
constexpr Ratio ratio_2063_2_[] = {{10, 2}};
constexpr ScaleEntry scale_2063_2_{"bits", "", "bits", ratio_2063_2_, 0, 2};
constexpr Ratio ratio_2063_3_[] = {{10, 2}};
constexpr ScaleEntry scale_2063_3_{"μBTC", "", "μBTC", ratio_2063_3_, 0, 2};
constexpr Ratio ratio_2063_4_[] = {{10, 0}};
constexpr ScaleEntry scale_2063_4_{"satoshi", "", "sats", ratio_2063_4_, 0, 0};
constexpr const ScaleEntry* scale_2063_[] = {&scale_2063_0_, &scale_2063_1_, &scale_2063_2_, &scale_2063_3_,
                                             &scale_2063_4_};
constexpr DefinitionEntry def_2063_{"tn4BTC", 0, 4, scale_2063_};
constexpr Ratio ratio_2064_0_[] = {{10, 18}};
constexpr ScaleEntry scale_2064_0_{"0G", "", "0G", ratio_2064_0_, 0, 9};
constexpr Ratio ratio_2064_1_[] = {{10, 9}};
constexpr ScaleEntry scale_2064_1_{"Gneuron", "", "Gneuron", ratio_2064_1_, 0, 9};
constexpr Ratio ratio_2064_2_[] = {{10, 0}};
constexpr ScaleEntry scale_2064_2_{"neuron", "", "neuron", ratio_2064_2_, 0, 0};
constexpr const ScaleEntry* scale_2064_[] = {&scale_2064_0_, &scale_2064_1_, &scale_2064_2_};
constexpr DefinitionEntry def_2064_{"0G", 0, 2, scale_2064_};
constexpr Ratio ratio_2065_0_[] = {{10, 18}};
constexpr ScaleEntry scale_2065_0_{"0Ggalileo", "", "0G", ratio_2065_0_, 0, 9};
constexpr Ratio ratio_2065_1_[] = {{10, 9}};
constexpr ScaleEntry scale_2065_1_{"Gneuron", "", "Gneuron", ratio_2065_1_, 0, 9};
constexpr Ratio ratio_2065_2_[] = {{10, 0}};
constexpr ScaleEntry scale_2065_2_{"neuron", "", "neuron", ratio_2065_2_, 0, 0};
constexpr const ScaleEntry* scale_2065_[] = {&scale_2065_0_, &scale_2065_1_, &scale_2065_2_};
constexpr DefinitionEntry def_2065_{"0Ggalileo", 0, 2, scale_2065_};

constexpr TableEntry table_[] = {
    TableEntry{Btc, &def_1_},
    TableEntry{Bch, &def_2_},
    TableEntry{Eth, &def_3_},
    TableEntry{Xrp, &def_4_},
    TableEntry{Ltc, &def_5_},
    TableEntry{erc20_eth_dao, &def_6_},
    TableEntry{Xem, &def_7_},
    TableEntry{Dash, &def_8_},
    TableEntry{Maid, &def_9_},
    TableEntry{erc20_eth_lsk, &def_10_},
    TableEntry{Doge, &def_11_},
    TableEntry{erc20_eth_dgd, &def_12_},
    TableEntry{Xmr, &def_13_},
    TableEntry{Waves, &def_14_},
    TableEntry{Nxt, &def_15_},
    TableEntry{Sc, &def_16_},
    TableEntry{Steem, &def_17_},
    TableEntry{erc20_eth_amp, &def_18_},
    TableEntry{Xlm, &def_19_},
    TableEntry{Fct, &def_20_},
    TableEntry{Bts, &def_21_},
    TableEntry{Usd, &def_22_},
    TableEntry{Pkt, &def_42_},
    TableEntry{Tnbtc, &def_43_},
    TableEntry{Tnbch, &def_44_},
    TableEntry{Tnxrp, &def_45_},
    TableEntry{Tnltc, &def_46_},
    TableEntry{Tnxem, &def_47_},
    TableEntry{Tndash, &def_48_},
    TableEntry{Tnmaid, &def_49_},
    TableEntry{Tndoge, &def_51_},
    TableEntry{Tnxmr, &def_52_},
    TableEntry{Tnwaves, &def_53_},
    TableEntry{Tnnxt, &def_54_},
    TableEntry{Tnsc, &def_55_},
    TableEntry{Tnsteem, &def_56_},
    TableEntry{Tnpkt, &def_57_},
    TableEntry{Ethereum_olympic, &def_58_},
    TableEntry{Ethereum_expanse, &def_60_},
    TableEntry{Ethereum_morden, &def_61_},
    TableEntry{Ethereum_ropsten, &def_62_},
    TableEntry{Ethereum_rinkeby, &def_63_},
    TableEntry{Ethereum_kovan, &def_64_},
    TableEntry{Ethereum_sokol, &def_65_},
    TableEntry{Ethereum_core, &def_66_},
    TableEntry{Regtest, &def_67_},
    TableEntry{Bnb, &def_68_},
    TableEntry{Sol, &def_69_},
    TableEntry{erc20_eth_usdt, &def_70_},
    TableEntry{Ada, &def_71_},
    TableEntry{Dot, &def_72_},
    TableEntry{erc20_eth_usdc, &def_73_},
    TableEntry{erc20_eth_shib, &def_74_},
    TableEntry{Luna, &def_75_},
    TableEntry{Avax, &def_76_},
    TableEntry{erc20_eth_uni, &def_77_},
    TableEntry{erc20_eth_link, &def_78_},
    TableEntry{erc20_eth_wbtc, &def_79_},
    TableEntry{erc20_eth_busd, &def_80_},
    TableEntry{MatiC, &def_81_},
    TableEntry{Algo, &def_82_},
    TableEntry{Vet, &def_83_},
    TableEntry{erc20_eth_axs, &def_84_},
    TableEntry{Icp, &def_85_},
    TableEntry{erc20_eth_cro, &def_86_},
    TableEntry{Atom, &def_87_},
    TableEntry{Theta, &def_88_},
    TableEntry{Fil, &def_89_},
    TableEntry{Trx, &def_90_},
    TableEntry{erc20_eth_ftt, &def_91_},
    TableEntry{Etc, &def_92_},
    TableEntry{Ftm, &def_93_},
    TableEntry{erc20_eth_dai, &def_94_},
    TableEntry{bep2_bnb_btcb, &def_95_},
    TableEntry{Egld, &def_96_},
    TableEntry{Hbar, &def_97_},
    TableEntry{Xtz, &def_98_},
    TableEntry{erc20_eth_mana, &def_99_},
    TableEntry{Near, &def_100_},
    TableEntry{erc20_eth_grt, &def_101_},
    TableEntry{bsc20_bsc_cake, &def_102_},
    TableEntry{Eos, &def_103_},
    TableEntry{Flow, &def_104_},
    TableEntry{erc20_eth_aave, &def_105_},
    TableEntry{Klay, &def_106_},
    TableEntry{Ksm, &def_107_},
    TableEntry{Xec, &def_108_},
    TableEntry{Miota, &def_109_},
    TableEntry{Hnt, &def_110_},
    TableEntry{Rune, &def_111_},
    TableEntry{Bsv, &def_112_},
    TableEntry{erc20_eth_leo, &def_113_},
    TableEntry{Neo, &def_114_},
    TableEntry{One, &def_115_},
    TableEntry{Qnt, &def_116_},
    TableEntry{erc20_eth_ust, &def_117_},
    TableEntry{erc20_eth_mkr, &def_118_},
    TableEntry{erc20_eth_enj, &def_119_},
    TableEntry{Chz, &def_120_},
    TableEntry{Ar, &def_121_},
    TableEntry{Stx, &def_122_},
    TableEntry{trc20_trx_btt, &def_123_},
    TableEntry{erc20_eth_hot, &def_124_},
    TableEntry{erc20_eth_sand, &def_125_},
    TableEntry{erc20_eth_omg, &def_126_},
    TableEntry{Celo, &def_127_},
    TableEntry{Zec, &def_128_},
    TableEntry{erc20_eth_comp, &def_129_},
    TableEntry{Tfuel, &def_130_},
    TableEntry{Kda, &def_131_},
    TableEntry{erc20_eth_lrc, &def_132_},
    TableEntry{Qtum, &def_133_},
    TableEntry{erc20_eth_crv, &def_134_},
    TableEntry{Ht, &def_135_},
    TableEntry{erc20_eth_nexo, &def_136_},
    TableEntry{erc20_eth_sushi, &def_137_},
    TableEntry{erc20_eth_kcs, &def_138_},
    TableEntry{erc20_eth_bat, &def_139_},
    TableEntry{Okb, &def_140_},
    TableEntry{Dcr, &def_141_},
    TableEntry{Icx, &def_142_},
    TableEntry{Rvn, &def_143_},
    TableEntry{Scrt, &def_144_},
    TableEntry{erc20_eth_rev, &def_145_},
    TableEntry{erc20_eth_audio, &def_146_},
    TableEntry{Zil, &def_147_},
    TableEntry{erc20_eth_tusd, &def_148_},
    TableEntry{erc20_eth_yfi, &def_149_},
    TableEntry{Mina, &def_150_},
    TableEntry{erc20_eth_perp, &def_151_},
    TableEntry{Xdc, &def_152_},
    TableEntry{erc20_eth_tel, &def_153_},
    TableEntry{erc20_eth_snx, &def_154_},
    TableEntry{Btg, &def_155_},
    TableEntry{Tnbsv, &def_299_},
    TableEntry{TnXec, &def_300_},
    TableEntry{Cspr, &def_301_},
    TableEntry{TnCspr, &def_302_},
    TableEntry{Tn4bch, &def_303_},
    TableEntry{Ethereum_goerli, &def_304_},
    TableEntry{Ethereum_sepolia, &def_305_},
    TableEntry{Ethereum_holesovice, &def_306_},
    TableEntry{Bsc, &def_307_},
    TableEntry{erc20_eth_chi2, &def_308_},
    TableEntry{erc20_eth_lon2, &def_309_},
    TableEntry{erc20_eth_gst2, &def_310_},
    TableEntry{erc20_eth_tgbp2, &def_311_},
    TableEntry{erc20_eth_tcad2, &def_312_},
    TableEntry{erc20_eth_taud2, &def_313_},
    TableEntry{erc20_eth_thkd2, &def_314_},
    TableEntry{erc20_eth_albt2, &def_315_},
    TableEntry{erc20_eth_skl2, &def_316_},
    TableEntry{erc20_eth_taco2, &def_317_},
    TableEntry{erc20_eth_vnxlu2, &def_318_},
    TableEntry{erc20_eth_fsp2, &def_319_},
    TableEntry{erc20_eth_trump2, &def_320_},
    TableEntry{erc20_eth_bnz2, &def_321_},
    TableEntry{erc20_eth_rspt2, &def_322_},
    TableEntry{erc20_eth_inx2, &def_323_},
    TableEntry{erc20_eth_cvl2, &def_324_},
    TableEntry{erc20_eth_bft2, &def_325_},
    TableEntry{erc20_eth_uft2, &def_326_},
    TableEntry{erc20_eth_glox2, &def_327_},
    TableEntry{erc20_eth_orn2, &def_328_},
    TableEntry{erc20_eth_pteria2, &def_329_},
    TableEntry{erc20_eth_pkg2, &def_330_},
    TableEntry{erc20_eth_69c2, &def_331_},
    TableEntry{erc20_eth_cntr2, &def_332_},
    TableEntry{erc20_eth_bcs2, &def_333_},
    TableEntry{erc20_eth_hbtc2, &def_334_},
    TableEntry{erc20_eth_btc2, &def_335_},
    TableEntry{erc20_eth_gex2, &def_336_},
    TableEntry{erc20_eth_zin2, &def_337_},
    TableEntry{erc20_eth_lms2, &def_338_},
    TableEntry{erc20_eth_ulu2, &def_339_},
    TableEntry{erc20_eth_0xmr2, &def_340_},
    TableEntry{erc20_eth_lcx2, &def_341_},
    TableEntry{erc20_eth_glch2, &def_342_},
    TableEntry{erc20_eth_bond2, &def_343_},
    TableEntry{erc20_eth_yi12, &def_344_},
    TableEntry{erc20_eth_hole2, &def_345_},
    TableEntry{erc20_eth_lid2, &def_346_},
    TableEntry{erc20_eth_sdx2, &def_347_},
    TableEntry{erc20_eth_pot2, &def_348_},
    TableEntry{erc20_eth_bpop2, &def_349_},
    TableEntry{erc20_eth_cute2, &def_350_},
    TableEntry{erc20_eth_srk2, &def_351_},
    TableEntry{erc20_eth_skm2, &def_352_},
    TableEntry{erc20_eth_unl2, &def_353_},
    TableEntry{erc20_eth_nest2, &def_354_},
    TableEntry{erc20_eth_ifund2, &def_355_},
    TableEntry{erc20_eth_uma2, &def_356_},
    TableEntry{erc20_eth_wtf2, &def_357_},
    TableEntry{erc20_eth_btsg2, &def_358_},
    TableEntry{erc20_eth_fcn2, &def_359_},
    TableEntry{erc20_eth_hate2, &def_360_},
    TableEntry{erc20_eth_ppay2, &def_361_},
    TableEntry{erc20_eth_fin2, &def_362_},
    TableEntry{erc20_eth_wpp2, &def_363_},
    TableEntry{erc20_eth_gusd2, &def_364_},
    TableEntry{erc20_eth_ethv2, &def_365_},
    TableEntry{erc20_eth_yfpi2, &def_366_},
    TableEntry{erc20_eth_tomoe2, &def_367_},
    TableEntry{erc20_eth_yok2, &def_368_},
    TableEntry{erc20_eth_ymax2, &def_369_},
    TableEntry{erc20_eth_sake2, &def_370_},
    TableEntry{erc20_eth_skey2, &def_371_},
    TableEntry{erc20_eth_chai2, &def_372_},
    TableEntry{erc20_eth_btb2, &def_373_},
    TableEntry{erc20_eth_masq2, &def_374_},
    TableEntry{erc20_eth_fame2, &def_375_},
    TableEntry{erc20_eth_kassiahotel2, &def_376_},
    TableEntry{erc20_eth_base2, &def_377_},
    TableEntry{erc20_eth_halo2, &def_378_},
    TableEntry{erc20_eth_n31, &def_379_},
    TableEntry{erc20_eth_1up2, &def_380_},
    TableEntry{erc20_eth_sbtccurve2, &def_381_},
    TableEntry{erc20_eth_suku2, &def_382_},
    TableEntry{erc20_eth_cbt2, &def_383_},
    TableEntry{erc20_eth_afrox2, &def_384_},
    TableEntry{erc20_eth_rocks2, &def_385_},
    TableEntry{erc20_eth_rws2, &def_386_},
    TableEntry{erc20_eth_dcn2, &def_387_},
    TableEntry{erc20_eth_math2, &def_388_},
    TableEntry{erc20_eth_ecl2, &def_389_},
    TableEntry{erc20_eth_tnt2, &def_390_},
    TableEntry{erc20_eth_lnd2, &def_391_},
    TableEntry{erc20_eth_index2, &def_392_},
    TableEntry{erc20_eth_ult2, &def_393_},
    TableEntry{erc20_eth_yfi3, &def_394_},
    TableEntry{erc20_eth_mir2, &def_395_},
    TableEntry{erc20_eth_gro2, &def_396_},
    TableEntry{erc20_eth_wck2, &def_397_},
    TableEntry{erc20_eth_cura2, &def_398_},
    TableEntry{erc20_eth_lgo2, &def_399_},
    TableEntry{erc20_eth_dos2, &def_400_},
    TableEntry{erc20_eth_res2, &def_401_},
    TableEntry{erc20_eth_yam2, &def_402_},
    TableEntry{erc20_eth_dnt2, &def_403_},
    TableEntry{erc20_eth_stake2, &def_404_},
    TableEntry{erc20_eth_mtx2, &def_405_},
    TableEntry{erc20_eth_plbt2, &def_406_},
    TableEntry{erc20_eth_ones2, &def_407_},
    TableEntry{erc20_eth_api3, &def_408_},
    TableEntry{erc20_eth_fcx2, &def_409_},
    TableEntry{erc20_eth_trb2, &def_410_},
    TableEntry{erc20_eth_swftc2, &def_411_},
    TableEntry{erc20_eth_lib2, &def_412_},
    TableEntry{erc20_eth_arnx2, &def_413_},
    TableEntry{erc20_eth_stxem2, &def_414_},
    TableEntry{erc20_eth_bfc2, &def_415_},
    TableEntry{erc20_eth_data2, &def_416_},
    TableEntry{erc20_eth_gbp2, &def_417_},
    TableEntry{erc20_eth_wnxm2, &def_418_},
    TableEntry{erc20_eth_dgmt2, &def_419_},
    TableEntry{erc20_eth_pbr2, &def_420_},
    TableEntry{erc20_eth_avt2, &def_421_},
    TableEntry{erc20_eth_ssl2, &def_422_},
    TableEntry{erc20_eth_cliq2, &def_423_},
    TableEntry{erc20_eth_poe2, &def_424_},
    TableEntry{erc20_eth_stm2, &def_425_},
    TableEntry{erc20_eth_hakka2, &def_426_},
    TableEntry{erc20_eth_arth2, &def_427_},
    TableEntry{erc20_eth_rlr2, &def_428_},
    TableEntry{erc20_eth_cntm2, &def_429_},
    TableEntry{erc20_eth_xank2, &def_430_},
    TableEntry{erc20_eth_abyss2, &def_431_},
    TableEntry{erc20_eth_rpepe2, &def_432_},
    TableEntry{erc20_eth_cpay2, &def_433_},
    TableEntry{erc20_eth_trust2, &def_434_},
    TableEntry{erc20_eth_unifi2, &def_435_},
    TableEntry{erc20_eth_lev2, &def_436_},
    TableEntry{erc20_eth_arcona2, &def_437_},
    TableEntry{erc20_eth_xio2, &def_438_},
    TableEntry{erc20_eth_fma2, &def_439_},
    TableEntry{erc20_eth_xmx2, &def_440_},
    TableEntry{erc20_eth_yfpro2, &def_441_},
    TableEntry{erc20_eth_layer2, &def_442_},
    TableEntry{erc20_eth_gvt2, &def_443_},
    TableEntry{erc20_eth_crypl2, &def_444_},
    TableEntry{erc20_eth_dvi2, &def_445_},
    TableEntry{erc20_eth_blt2, &def_446_},
    TableEntry{erc20_eth_raise2, &def_447_},
    TableEntry{erc20_eth_slink2, &def_448_},
    TableEntry{erc20_eth_umx2, &def_449_},
    TableEntry{erc20_eth_1inch2, &def_450_},
    TableEntry{erc20_eth_cennz2, &def_451_},
    TableEntry{erc20_eth_cre2, &def_452_},
    TableEntry{erc20_eth_orbi2, &def_453_},
    TableEntry{erc20_eth_ygy2, &def_454_},
    TableEntry{erc20_eth_mx2, &def_455_},
    TableEntry{erc20_eth_ybree2, &def_456_},
    TableEntry{erc20_eth_wdgld2, &def_457_},
    TableEntry{erc20_eth_cat2, &def_458_},
    TableEntry{erc20_eth_ladz2, &def_459_},
    TableEntry{erc20_eth_grid2, &def_460_},
    TableEntry{erc20_eth_vox2, &def_461_},
    TableEntry{erc20_eth_udoo2, &def_462_},
    TableEntry{erc20_eth_cur2, &def_463_},
    TableEntry{erc20_eth_armor2, &def_464_},
    TableEntry{erc20_eth_arnxm2, &def_465_},
    TableEntry{erc20_eth_jntre2, &def_466_},
    TableEntry{erc20_eth_yfdt2, &def_467_},
    TableEntry{erc20_eth_tkt2, &def_468_},
    TableEntry{erc20_eth_mgx2, &def_469_},
    TableEntry{erc20_eth_pyro2, &def_470_},
    TableEntry{erc20_eth_mol2, &def_471_},
    TableEntry{erc20_eth_tend2, &def_472_},
    TableEntry{erc20_eth_usdp2, &def_473_},
    TableEntry{erc20_eth_geo2, &def_474_},
    TableEntry{erc20_eth_dpi2, &def_475_},
    TableEntry{erc20_eth_wav3, &def_476_},
    TableEntry{erc20_eth_volts2, &def_477_},
    TableEntry{erc20_eth_kat2, &def_478_},
    TableEntry{erc20_eth_kcal2, &def_479_},
    TableEntry{erc20_eth_gold2, &def_480_},
    TableEntry{erc20_eth_dhc2, &def_481_},
    TableEntry{erc20_eth_wbind2, &def_482_},
    TableEntry{erc20_eth_eye2, &def_483_},
    TableEntry{erc20_eth_infi2, &def_484_},
    TableEntry{erc20_eth_rfx2, &def_485_},
    TableEntry{erc20_eth_gala2, &def_486_},
    TableEntry{erc20_eth_grpl2, &def_487_},
    TableEntry{erc20_eth_die2, &def_488_},
    TableEntry{erc20_eth_stfiro2, &def_489_},
    TableEntry{erc20_eth_graph2, &def_490_},
    TableEntry{erc20_eth_3002, &def_491_},
    TableEntry{erc20_eth_2based2, &def_492_},
    TableEntry{erc20_eth_syn2, &def_493_},
    TableEntry{erc20_eth_kex2, &def_494_},
    TableEntry{erc20_eth_alg2, &def_495_},
    TableEntry{erc20_eth_rfctr2, &def_496_},
    TableEntry{erc20_eth_ymf20, &def_497_},
    TableEntry{erc20_eth_yban2, &def_498_},
    TableEntry{erc20_eth_limit2, &def_499_},
    TableEntry{erc20_eth_joon2, &def_500_},
    TableEntry{erc20_eth_ftt2, &def_501_},
    TableEntry{erc20_eth_bacon2, &def_502_},
    TableEntry{erc20_eth_bee2, &def_503_},
    TableEntry{erc20_eth_nmr2, &def_504_},
    TableEntry{erc20_eth_kif2, &def_505_},
    TableEntry{erc20_eth_cdt2, &def_506_},
    TableEntry{erc20_eth_cc10, &def_507_},
    TableEntry{erc20_eth_dns2, &def_508_},
    TableEntry{erc20_eth_fuze2, &def_509_},
    TableEntry{erc20_eth_eco2, &def_510_},
    TableEntry{erc20_eth_bdg2, &def_511_},
    TableEntry{erc20_eth_rsv2, &def_512_},
    TableEntry{erc20_eth_house2, &def_513_},
    TableEntry{erc20_eth_zom2, &def_514_},
    TableEntry{erc20_eth_cofi2, &def_515_},
    TableEntry{erc20_eth_owl2, &def_516_},
    TableEntry{erc20_eth_moonday2, &def_517_},
    TableEntry{erc20_eth_best2, &def_518_},
    TableEntry{erc20_eth_com2, &def_519_},
    TableEntry{erc20_eth_orb2, &def_520_},
    TableEntry{erc20_eth_gear2, &def_521_},
    TableEntry{erc20_eth_par2, &def_522_},
    TableEntry{erc20_eth_usdk2, &def_523_},
    TableEntry{erc20_eth_renzec2, &def_524_},
    TableEntry{erc20_eth_auscm2, &def_525_},
    TableEntry{erc20_eth_bomb2, &def_526_},
    TableEntry{erc20_eth_nfy2, &def_527_},
    TableEntry{erc20_eth_chal2, &def_528_},
    TableEntry{erc20_eth_face2, &def_529_},
    TableEntry{erc20_eth_kp3r2, &def_530_},
    TableEntry{erc20_eth_chart2, &def_531_},
    TableEntry{erc20_eth_bid2, &def_532_},
    TableEntry{erc20_eth_lead2, &def_533_},
    TableEntry{erc20_eth_bnf2, &def_534_},
    TableEntry{erc20_eth_yfsi2, &def_535_},
    TableEntry{erc20_eth_kimchi2, &def_536_},
    TableEntry{erc20_eth_dsd2, &def_537_},
    TableEntry{erc20_eth_myfi2, &def_538_},
    TableEntry{erc20_eth_vndc2, &def_539_},
    TableEntry{erc20_eth_arch2, &def_540_},
    TableEntry{erc20_eth_bnt2, &def_541_},
    TableEntry{erc20_eth_rtk2, &def_542_},
    TableEntry{erc20_eth_uto2, &def_543_},
    TableEntry{erc20_eth_xfii2, &def_544_},
    TableEntry{erc20_eth_noob2, &def_545_},
    TableEntry{erc20_eth_for2, &def_546_},
    TableEntry{erc20_eth_spice2, &def_547_},
    TableEntry{erc20_eth_nsure2, &def_548_},
    TableEntry{erc20_eth_ape2, &def_549_},
    TableEntry{erc20_eth_cpr2, &def_550_},
    TableEntry{erc20_eth_dfd2, &def_551_},
    TableEntry{erc20_eth_spn2, &def_552_},
    TableEntry{erc20_eth_myx2, &def_553_},
    TableEntry{erc20_eth_stbu2, &def_554_},
    TableEntry{erc20_eth_dss2, &def_555_},
    TableEntry{erc20_eth_lion2, &def_556_},
    TableEntry{erc20_eth_wccx2, &def_557_},
    TableEntry{erc20_eth_mcp2, &def_558_},
    TableEntry{erc20_eth_ovr2, &def_559_},
    TableEntry{erc20_eth_jem2, &def_560_},
    TableEntry{erc20_eth_jnb2, &def_561_},
    TableEntry{erc20_eth_banana2, &def_562_},
    TableEntry{erc20_eth_dis2, &def_563_},
    TableEntry{erc20_eth_rep2, &def_564_},
    TableEntry{erc20_eth_smol2, &def_565_},
    TableEntry{erc20_eth_clv2, &def_566_},
    TableEntry{erc20_eth_stv2, &def_567_},
    TableEntry{erc20_eth_unn2, &def_568_},
    TableEntry{erc20_eth_coc2, &def_569_},
    TableEntry{erc20_eth_drep2, &def_570_},
    TableEntry{erc20_eth_drk2, &def_571_},
    TableEntry{erc20_eth_morc2, &def_572_},
    TableEntry{erc20_eth_drip2, &def_573_},
    TableEntry{erc20_eth_trz2, &def_574_},
    TableEntry{erc20_eth_eth3l2, &def_575_},
    TableEntry{erc20_eth_fact2, &def_576_},
    TableEntry{erc20_eth_socks2, &def_577_},
    TableEntry{erc20_eth_bfr2, &def_578_},
    TableEntry{erc20_eth_nug2, &def_579_},
    TableEntry{erc20_eth_qbx2, &def_580_},
    TableEntry{erc20_eth_sngj2, &def_581_},
    TableEntry{erc20_eth_ktlyo2, &def_582_},
    TableEntry{erc20_eth_cavo2, &def_583_},
    TableEntry{erc20_eth_safe2, &def_584_},
    TableEntry{erc20_eth_rdn2, &def_585_},
    TableEntry{erc20_eth_uniusd2, &def_586_},
    TableEntry{erc20_eth_sbx2, &def_587_},
    TableEntry{erc20_eth_bfx2, &def_588_},
    TableEntry{erc20_eth_wvg2, &def_589_},
    TableEntry{erc20_eth_units2, &def_590_},
    TableEntry{erc20_eth_bid3, &def_591_},
    TableEntry{erc20_eth_pkt2, &def_592_},
    TableEntry{erc20_eth_moons2, &def_593_},
    TableEntry{erc20_eth_sxau2, &def_594_},
    TableEntry{erc20_eth_qun2, &def_595_},
    TableEntry{erc20_eth_ubomb2, &def_596_},
    TableEntry{erc20_eth_fud2, &def_597_},
    TableEntry{erc20_eth_bsov2, &def_598_},
    TableEntry{erc20_eth_corx2, &def_599_},
    TableEntry{erc20_eth_yft2, &def_600_},
    TableEntry{erc20_eth_dext2, &def_601_},
    TableEntry{erc20_eth_mbbased2, &def_602_},
    TableEntry{erc20_eth_dgvc2, &def_603_},
    TableEntry{erc20_eth_c20, &def_604_},
    TableEntry{erc20_eth_ast2, &def_605_},
    TableEntry{erc20_eth_maki2, &def_606_},
    TableEntry{erc20_eth_mona2, &def_607_},
    TableEntry{erc20_eth_aleph2, &def_608_},
    TableEntry{erc20_eth_el2, &def_609_},
    TableEntry{erc20_eth_bifi2, &def_610_},
    TableEntry{erc20_eth_wand2, &def_611_},
    TableEntry{erc20_eth_sntr2, &def_612_},
    TableEntry{erc20_eth_sst2, &def_613_},
    TableEntry{erc20_eth_yfl2, &def_614_},
    TableEntry{erc20_eth_xbp2, &def_615_},
    TableEntry{erc20_eth_valor2, &def_616_},
    TableEntry{erc20_eth_emtr2, &def_617_},
    TableEntry{erc20_eth_mobi2, &def_618_},
    TableEntry{erc20_eth_owl3, &def_619_},
    TableEntry{erc20_eth_ousd2, &def_620_},
    TableEntry{erc20_eth_tone2, &def_621_},
    TableEntry{erc20_eth_usdfl2, &def_622_},
    TableEntry{erc20_eth_tkmn2, &def_623_},
    TableEntry{erc20_eth_hex2, &def_624_},
    TableEntry{erc20_eth_wscrt2, &def_625_},
    TableEntry{erc20_eth_cream2, &def_626_},
    TableEntry{erc20_eth_kiwi2, &def_627_},
    TableEntry{erc20_eth_ost2, &def_628_},
    TableEntry{erc20_eth_kash2, &def_629_},
    TableEntry{erc20_eth_tryb2, &def_630_},
    TableEntry{erc20_eth_sxut2, &def_631_},
    TableEntry{erc20_eth_scha2, &def_632_},
    TableEntry{erc20_eth_z502, &def_633_},
    TableEntry{erc20_eth_aga2, &def_634_},
    TableEntry{erc20_eth_yfed2, &def_635_},
    TableEntry{erc20_eth_dice2, &def_636_},
    TableEntry{erc20_eth_mtlx2, &def_637_},
    TableEntry{erc20_eth_yfim2, &def_638_},
    TableEntry{erc20_eth_lit2, &def_639_},
    TableEntry{erc20_eth_yfdot2, &def_640_},
    TableEntry{erc20_eth_yfiec2, &def_641_},
    TableEntry{erc20_eth_trop2, &def_642_},
    TableEntry{erc20_eth_fat2, &def_643_},
    TableEntry{erc20_eth_bc2, &def_644_},
    TableEntry{erc20_eth_zee2, &def_645_},
    TableEntry{erc20_eth_free2, &def_646_},
    TableEntry{erc20_eth_coom2, &def_647_},
    TableEntry{erc20_eth_uncl2, &def_648_},
    TableEntry{erc20_eth_usdx2, &def_649_},
    TableEntry{erc20_eth_nami2, &def_650_},
    TableEntry{erc20_eth_imusd2, &def_651_},
    TableEntry{erc20_eth_corn2, &def_652_},
    TableEntry{erc20_eth_sbtc2, &def_653_},
    TableEntry{erc20_eth_usdb2, &def_654_},
    TableEntry{erc20_eth_gem2, &def_655_},
    TableEntry{erc20_eth_dec2, &def_656_},
    TableEntry{erc20_eth_xiot2, &def_657_},
    TableEntry{erc20_eth_dark2, &def_658_},
    TableEntry{erc20_eth_mnt2, &def_659_},
    TableEntry{erc20_eth_haut2, &def_660_},
    TableEntry{erc20_eth_party2, &def_661_},
    TableEntry{erc20_eth_qdao2, &def_662_},
    TableEntry{erc20_eth_gvy2, &def_663_},
    TableEntry{erc20_eth_imbtc2, &def_664_},
    TableEntry{erc20_eth_mega2, &def_665_},
    TableEntry{erc20_eth_syfi2, &def_666_},
    TableEntry{erc20_eth_blc2, &def_667_},
    TableEntry{erc20_eth_asnx2, &def_668_},
    TableEntry{erc20_eth_cru2, &def_669_},
    TableEntry{erc20_eth_flc2, &def_670_},
    TableEntry{erc20_eth_n3rdz2, &def_671_},
    TableEntry{erc20_eth_yfe2, &def_672_},
    TableEntry{erc20_eth_wanatha2, &def_673_},
    TableEntry{erc20_eth_seal2, &def_674_},
    TableEntry{erc20_eth_ramp2, &def_675_},
    TableEntry{erc20_eth_svb2, &def_676_},
    TableEntry{erc20_eth_fxs2, &def_677_},
    TableEntry{erc20_eth_bac2, &def_678_},
    TableEntry{erc20_eth_arte2, &def_679_},
    TableEntry{erc20_eth_badger2, &def_680_},
    TableEntry{erc20_eth_wozx2, &def_681_},
    TableEntry{erc20_eth_swm2, &def_682_},
    TableEntry{erc20_eth_strng2, &def_683_},
    TableEntry{erc20_eth_dex2, &def_684_},
    TableEntry{erc20_eth_lst2, &def_685_},
    TableEntry{erc20_eth_goldx2, &def_686_},
    TableEntry{erc20_eth_13372, &def_687_},
    TableEntry{erc20_eth_om2, &def_688_},
    TableEntry{erc20_eth_dent2, &def_689_},
    TableEntry{erc20_eth_thrn2, &def_690_},
    TableEntry{erc20_eth_cbet2, &def_691_},
    TableEntry{erc20_eth_fc7, &def_692_},
    TableEntry{erc20_eth_prq2, &def_693_},
    TableEntry{erc20_eth_obee2, &def_694_},
    TableEntry{erc20_eth_xcm2, &def_695_},
    TableEntry{erc20_eth_esd2, &def_696_},
    TableEntry{erc20_eth_slp2, &def_697_},
    TableEntry{erc20_eth_bao2, &def_698_},
    TableEntry{erc20_eth_ri2, &def_699_},
    TableEntry{erc20_eth_tat2, &def_700_},
    TableEntry{erc20_eth_xethg2, &def_701_},
    TableEntry{erc20_eth_htx2, &def_702_},
    TableEntry{erc20_eth_phnx2, &def_703_},
    TableEntry{erc20_eth_yf4, &def_704_},
    TableEntry{erc20_eth_shrimp2, &def_705_},
    TableEntry{erc20_eth_teat2, &def_706_},
    TableEntry{erc20_eth_cvp2, &def_707_},
    TableEntry{erc20_eth_coil2, &def_708_},
    TableEntry{erc20_eth_share2, &def_709_},
    TableEntry{erc20_eth_cusdc2, &def_710_},
    TableEntry{erc20_eth_osina2, &def_711_},
    TableEntry{erc20_eth_holy2, &def_712_},
    TableEntry{erc20_eth_dxy2, &def_713_},
    TableEntry{erc20_eth_vybe2, &def_714_},
    TableEntry{erc20_eth_lnt2, &def_715_},
    TableEntry{erc20_eth_ddx2, &def_716_},
    TableEntry{erc20_eth_titan2, &def_717_},
    TableEntry{erc20_eth_tbx2, &def_718_},
    TableEntry{erc20_eth_shuf2, &def_719_},
    TableEntry{erc20_eth_deflct2, &def_720_},
    TableEntry{erc20_eth_swsh2, &def_721_},
    TableEntry{erc20_eth_vesta2, &def_722_},
    TableEntry{erc20_eth_ytrump2, &def_723_},
    TableEntry{erc20_eth_dsla2, &def_724_},
    TableEntry{erc20_eth_on2, &def_725_},
    TableEntry{erc20_eth_ghd2, &def_726_},
    TableEntry{erc20_eth_mci2, &def_727_},
    TableEntry{erc20_eth_deus2, &def_728_},
    TableEntry{erc20_eth_fnsp2, &def_729_},
    TableEntry{erc20_eth_dynmt2, &def_730_},
    TableEntry{erc20_eth_cvr2, &def_731_},
    TableEntry{erc20_eth_ims2, &def_732_},
    TableEntry{erc20_eth_ank2, &def_733_},
    TableEntry{erc20_eth_uct2, &def_734_},
    TableEntry{erc20_eth_perx2, &def_735_},
    TableEntry{erc20_eth_btu2, &def_736_},
    TableEntry{erc20_eth_usda2, &def_737_},
    TableEntry{erc20_eth_pry2, &def_738_},
    TableEntry{erc20_eth_bor2, &def_739_},
    TableEntry{erc20_eth_eer2, &def_740_},
    TableEntry{erc20_eth_stlp2, &def_741_},
    TableEntry{erc20_eth_youc2, &def_742_},
    TableEntry{erc20_eth_msv2, &def_743_},
    TableEntry{erc20_eth_vidya2, &def_744_},
    TableEntry{erc20_eth_coval2, &def_745_},
    TableEntry{erc20_eth_ugasjan21, &def_746_},
    TableEntry{erc20_eth_lto2, &def_747_},
    TableEntry{erc20_eth_cll2, &def_748_},
    TableEntry{erc20_eth_boost2, &def_749_},
    TableEntry{erc20_eth_lina2, &def_750_},
    TableEntry{erc20_eth_kseed2, &def_751_},
    TableEntry{erc20_eth_dswap2, &def_752_},
    TableEntry{erc20_eth_ghst2, &def_753_},
    TableEntry{erc20_eth_rfy2, &def_754_},
    TableEntry{erc20_eth_psk2, &def_755_},
    TableEntry{erc20_eth_fire2, &def_756_},
    TableEntry{erc20_eth_kek2, &def_757_},
    TableEntry{erc20_eth_limex2, &def_758_},
    TableEntry{erc20_eth_yfka2, &def_759_},
    TableEntry{erc20_eth_ren2, &def_760_},
    TableEntry{erc20_eth_ocn2, &def_761_},
    TableEntry{erc20_eth_yea2, &def_762_},
    TableEntry{erc20_eth_notrump2, &def_763_},
    TableEntry{erc20_eth_yplt2, &def_764_},
    TableEntry{erc20_eth_gtf2, &def_765_},
    TableEntry{erc20_eth_xor2, &def_766_},
    TableEntry{erc20_eth_exe2, &def_767_},
    TableEntry{erc20_eth_pusd2, &def_768_},
    TableEntry{erc20_eth_cozom2, &def_769_},
    TableEntry{erc20_eth_salt2, &def_770_},
    TableEntry{erc20_eth_wcoinbaseiou2, &def_771_},
    TableEntry{erc20_eth_drgn2, &def_772_},
    TableEntry{erc20_eth_fun2, &def_773_},
    TableEntry{erc20_eth_noahp2, &def_774_},
    TableEntry{erc20_eth_komp2, &def_775_},
    TableEntry{erc20_eth_mtn2, &def_776_},
    TableEntry{erc20_eth_cvc2, &def_777_},
    TableEntry{erc20_eth_aapl2, &def_778_},
    TableEntry{erc20_eth_rebase2, &def_779_},
    TableEntry{erc20_eth_noodle2, &def_780_},
    TableEntry{erc20_eth_mne2, &def_781_},
    TableEntry{erc20_eth_bplc2, &def_782_},
    TableEntry{erc20_eth_isikc2, &def_783_},
    TableEntry{erc20_eth_pickle2, &def_784_},
    TableEntry{erc20_eth_spank2, &def_785_},
    TableEntry{erc20_eth_cap2, &def_786_},
    TableEntry{erc20_eth_df2, &def_787_},
    TableEntry{erc20_eth_dodo2, &def_788_},
    TableEntry{erc20_eth_vfi2, &def_789_},
    TableEntry{erc20_eth_usd2, &def_790_},
    TableEntry{erc20_eth_mt2, &def_791_},
    TableEntry{erc20_eth_solve2, &def_792_},
    TableEntry{erc20_eth_ntrump2, &def_793_},
    TableEntry{erc20_eth_fvt2, &def_794_},
    TableEntry{erc20_eth_bkx2, &def_795_},
    TableEntry{erc20_eth_ylab2, &def_796_},
    TableEntry{erc20_eth_vsn2, &def_797_},
    TableEntry{erc20_eth_oxt2, &def_798_},
    TableEntry{erc20_eth_paxg2, &def_799_},
    TableEntry{erc20_eth_btcwh2, &def_800_},
    TableEntry{erc20_eth_renbch2, &def_801_},
    TableEntry{erc20_eth_cid2, &def_802_},
    TableEntry{erc20_eth_mytv2, &def_803_},
    TableEntry{erc20_eth_bree2, &def_804_},
    TableEntry{erc20_eth_krl2, &def_805_},
    TableEntry{erc20_eth_ocb2, &def_806_},
    TableEntry{erc20_eth_cover2, &def_807_},
    TableEntry{erc20_eth_yeld2, &def_808_},
    TableEntry{erc20_eth_wnrz2, &def_809_},
    TableEntry{erc20_eth_woo2, &def_810_},
    TableEntry{erc20_eth_degov2, &def_811_},
    TableEntry{erc20_eth_flux2, &def_812_},
    TableEntry{erc20_eth_yesp2, &def_813_},
    TableEntry{erc20_eth_surf2, &def_814_},
    TableEntry{erc20_eth_wenb2, &def_815_},
    TableEntry{erc20_eth_four2, &def_816_},
    TableEntry{erc20_eth_yfib2, &def_817_},
    TableEntry{erc20_eth_srm2, &def_818_},
    TableEntry{erc20_eth_sup8eme2, &def_819_},
    TableEntry{erc20_eth_cmct2, &def_820_},
    TableEntry{erc20_eth_rhegic2, &def_821_},
    TableEntry{erc20_eth_pigx2, &def_822_},
    TableEntry{erc20_eth_bast2, &def_823_},
    TableEntry{erc20_eth_glf2, &def_824_},
    TableEntry{erc20_eth_tsd2, &def_825_},
    TableEntry{erc20_eth_time2, &def_826_},
    TableEntry{erc20_eth_gom2, &def_827_},
    TableEntry{erc20_eth_mafi2, &def_828_},
    TableEntry{erc20_eth_gof2, &def_829_},
    TableEntry{erc20_eth_hand2, &def_830_},
    TableEntry{erc20_eth_ytho2, &def_831_},
    TableEntry{erc20_eth_ctsi2, &def_832_},
    TableEntry{erc20_eth_libertas2, &def_833_},
    TableEntry{erc20_eth_xaut2, &def_834_},
    TableEntry{erc20_eth_nlink2, &def_835_},
    TableEntry{erc20_eth_foam2, &def_836_},
    TableEntry{erc20_eth_usdq2, &def_837_},
    TableEntry{erc20_eth_value2, &def_838_},
    TableEntry{erc20_eth_qnt2, &def_839_},
    TableEntry{erc20_eth_rlx2, &def_840_},
    TableEntry{erc20_eth_mitx2, &def_841_},
    TableEntry{erc20_eth_cyfm2, &def_842_},
    TableEntry{erc20_eth_wzec2, &def_843_},
    TableEntry{erc20_eth_tbb2, &def_844_},
    TableEntry{erc20_eth_gze2, &def_845_},
    TableEntry{erc20_eth_jup2, &def_846_},
    TableEntry{erc20_eth_yefim2, &def_847_},
    TableEntry{erc20_eth_distx2, &def_848_},
    TableEntry{erc20_eth_htn2, &def_849_},
    TableEntry{erc20_eth_yuno2, &def_850_},
    TableEntry{erc20_eth_sprkl2, &def_851_},
    TableEntry{erc20_eth_cbr2, &def_852_},
    TableEntry{erc20_eth_veth2, &def_853_},
    TableEntry{erc20_eth_xvix2, &def_854_},
    TableEntry{erc20_eth_modex2, &def_855_},
    TableEntry{erc20_eth_hxro2, &def_856_},
    TableEntry{erc20_eth_yfiii2, &def_857_},
    TableEntry{erc20_eth_dap2, &def_858_},
    TableEntry{erc20_eth_yui2, &def_859_},
    TableEntry{erc20_eth_orai2, &def_860_},
    TableEntry{erc20_eth_tru2, &def_861_},
    TableEntry{erc20_eth_slv2, &def_862_},
    TableEntry{erc20_eth_sas2, &def_863_},
    TableEntry{erc20_eth_fcbtc2, &def_864_},
    TableEntry{erc20_eth_rigel2, &def_865_},
    TableEntry{erc20_eth_key2, &def_866_},
    TableEntry{erc20_eth_kassiahome2, &def_867_},
    TableEntry{erc20_eth_key3, &def_868_},
    TableEntry{erc20_eth_myst2, &def_869_},
    TableEntry{erc20_eth_ppblz2, &def_870_},
    TableEntry{erc20_eth_one2, &def_871_},
    TableEntry{erc20_eth_mini2, &def_872_},
    TableEntry{erc20_eth_amb2, &def_873_},
    TableEntry{erc20_eth_ceth2, &def_874_},
    TableEntry{erc20_eth_lst3, &def_875_},
    TableEntry{erc20_eth_prdz2, &def_876_},
    TableEntry{erc20_eth_ftm2, &def_877_},
    TableEntry{erc20_eth_mcb2, &def_878_},
    TableEntry{erc20_eth_defl2, &def_879_},
    TableEntry{erc20_eth_cherry2, &def_880_},
    TableEntry{erc20_eth_mbn2, &def_881_},
    TableEntry{erc20_eth_bdt2, &def_882_},
    TableEntry{erc20_eth_dgx2, &def_883_},
    TableEntry{erc20_eth_yfd2, &def_884_},
    TableEntry{erc20_eth_3cs2, &def_885_},
    TableEntry{erc20_eth_usdglo2, &def_886_},
    TableEntry{erc20_eth_celr2, &def_887_},
    TableEntry{erc20_eth_grg2, &def_888_},
    TableEntry{erc20_eth_opt2, &def_889_},
    TableEntry{erc20_eth_nu2, &def_890_},
    TableEntry{erc20_eth_zom3, &def_891_},
    TableEntry{erc20_eth_bliss2, &def_892_},
    TableEntry{erc20_eth_candy2, &def_893_},
    TableEntry{erc20_eth_zdex2, &def_894_},
    TableEntry{erc20_eth_gdao2, &def_895_},
    TableEntry{erc20_eth_xdef2, &def_896_},
    TableEntry{erc20_eth_pte2, &def_897_},
    TableEntry{erc20_eth_raku2, &def_898_},
    TableEntry{erc20_eth_tmpl2, &def_899_},
    TableEntry{erc20_eth_ersdl2, &def_900_},
    TableEntry{erc20_eth_pbtc2, &def_901_},
    TableEntry{erc20_eth_tshp2, &def_902_},
    TableEntry{erc20_eth_sxmr2, &def_903_},
    TableEntry{erc20_eth_bpp2, &def_904_},
    TableEntry{erc20_eth_pnt2, &def_905_},
    TableEntry{erc20_eth_ullu2, &def_906_},
    TableEntry{erc20_eth_ytsla2, &def_907_},
    TableEntry{erc20_eth_sam2, &def_908_},
    TableEntry{erc20_eth_pan2, &def_909_},
    TableEntry{erc20_eth_dsgn2, &def_910_},
    TableEntry{erc20_eth_chm2, &def_911_},
    TableEntry{erc20_eth_blue2, &def_912_},
    TableEntry{erc20_eth_fera2, &def_913_},
    TableEntry{erc20_eth_nice2, &def_914_},
    TableEntry{erc20_eth_gen2, &def_915_},
    TableEntry{erc20_eth_gfarm2, &def_916_},
    TableEntry{erc20_eth_ldfi2, &def_917_},
    TableEntry{erc20_eth_print2, &def_918_},
    TableEntry{erc20_eth_bart2, &def_919_},
    TableEntry{erc20_eth_dfsocial2, &def_920_},
    TableEntry{erc20_eth_xyo2, &def_921_},
    TableEntry{erc20_eth_zmn2, &def_922_},
    TableEntry{erc20_eth_prdx2, &def_923_},
    TableEntry{erc20_eth_pbl2, &def_924_},
    TableEntry{erc20_eth_revv2, &def_925_},
    TableEntry{erc20_eth_jul2, &def_926_},
    TableEntry{erc20_eth_jpyq2, &def_927_},
    TableEntry{erc20_eth_brd2, &def_928_},
    TableEntry{erc20_eth_bitto2, &def_929_},
    TableEntry{erc20_eth_kgw2, &def_930_},
    TableEntry{erc20_eth_cat3, &def_931_},
    TableEntry{erc20_eth_jamm2, &def_932_},
    TableEntry{erc20_eth_trism2, &def_933_},
    TableEntry{erc20_eth_ddtg2, &def_934_},
    TableEntry{erc20_eth_bzrx2, &def_935_},
    TableEntry{erc20_eth_duo2, &def_936_},
    TableEntry{erc20_eth_brap2, &def_937_},
    TableEntry{erc20_eth_blz2, &def_938_},
    TableEntry{erc20_eth_beer2, &def_939_},
    TableEntry{erc20_eth_trust3, &def_940_},
    TableEntry{erc20_eth_bctr2, &def_941_},
    TableEntry{erc20_eth_susd2, &def_942_},
    TableEntry{erc20_eth_pond2, &def_943_},
    TableEntry{erc20_eth_dawn2, &def_944_},
    TableEntry{erc20_eth_aidoc2, &def_945_},
    TableEntry{erc20_eth_hegic2, &def_946_},
    TableEntry{erc20_eth_hdi2, &def_947_},
    TableEntry{erc20_eth_lpt2, &def_948_},
    TableEntry{erc20_eth_hlc2, &def_949_},
    TableEntry{erc20_eth_bmj2, &def_950_},
    TableEntry{erc20_eth_bdp2, &def_951_},
    TableEntry{erc20_eth_knv2, &def_952_},
    TableEntry{erc20_eth_obr2, &def_953_},
    TableEntry{erc20_eth_powr2, &def_954_},
    TableEntry{erc20_eth_yestrump2, &def_955_},
    TableEntry{erc20_eth_pltc2, &def_956_},
    TableEntry{erc20_eth_liqlo2, &def_957_},
    TableEntry{erc20_eth_qusd2, &def_958_},
    TableEntry{erc20_eth_yfb2, &def_959_},
    TableEntry{erc20_eth_ldo2, &def_960_},
    TableEntry{erc20_eth_eved2, &def_961_},
    TableEntry{erc20_eth_tmv2, &def_962_},
    TableEntry{erc20_eth_ety2, &def_963_},
    TableEntry{erc20_eth_dth2, &def_964_},
    TableEntry{erc20_eth_vgx2, &def_965_},
    TableEntry{erc20_eth_rlr3, &def_966_},
    TableEntry{erc20_eth_808ta2, &def_967_},
    TableEntry{erc20_eth_ons2, &def_968_},
    TableEntry{erc20_eth_dusd2, &def_969_},
    TableEntry{erc20_eth_entrp2, &def_970_},
    TableEntry{erc20_eth_bot2, &def_971_},
    TableEntry{erc20_eth_xfi2, &def_972_},
    TableEntry{erc20_eth_bxiot2, &def_973_},
    TableEntry{erc20_eth_bone2, &def_974_},
    TableEntry{erc20_eth_cot2, &def_975_},
    TableEntry{erc20_eth_mxc2, &def_976_},
    TableEntry{erc20_eth_dev2, &def_977_},
    TableEntry{erc20_eth_nkn2, &def_978_},
    TableEntry{erc20_eth_esg2, &def_979_},
    TableEntry{erc20_eth_yfrb2, &def_980_},
    TableEntry{erc20_eth_cdai2, &def_981_},
    TableEntry{erc20_eth_ncc2, &def_982_},
    TableEntry{erc20_eth_ntk2, &def_983_},
    TableEntry{erc20_eth_myb2, &def_984_},
    TableEntry{erc20_eth_iyf2, &def_985_},
    TableEntry{erc20_eth_yvaultlpycurve2, &def_986_},
    TableEntry{erc20_eth_bond3, &def_987_},
    TableEntry{erc20_eth_dka2, &def_988_},
    TableEntry{erc20_eth_qhc2, &def_989_},
    TableEntry{erc20_eth_seth2, &def_990_},
    TableEntry{erc20_eth_white2, &def_991_},
    TableEntry{erc20_eth_dextf2, &def_992_},
    TableEntry{erc20_eth_chess2, &def_993_},
    TableEntry{erc20_eth_yfiking2, &def_994_},
    TableEntry{erc20_eth_xdt2, &def_995_},
    TableEntry{erc20_eth_xen2, &def_996_},
    TableEntry{erc20_eth_shake2, &def_997_},
    TableEntry{erc20_eth_ethpy2, &def_998_},
    TableEntry{erc20_eth_yrise2, &def_999_},
    TableEntry{erc20_eth_plaas2, &def_1000_},
    TableEntry{erc20_eth_pie2, &def_1001_},
    TableEntry{erc20_eth_rlc2, &def_1002_},
    TableEntry{erc20_eth_crad2, &def_1003_},
    TableEntry{erc20_eth_stonk2, &def_1004_},
    TableEntry{erc20_eth_hype2, &def_1005_},
    TableEntry{erc20_eth_yfid2, &def_1006_},
    TableEntry{erc20_eth_pjm2, &def_1007_},
    TableEntry{erc20_eth_rel2, &def_1008_},
    TableEntry{erc20_eth_rain2, &def_1009_},
    TableEntry{erc20_eth_lar2, &def_1010_},
    TableEntry{erc20_eth_polis2, &def_1011_},
    TableEntry{erc20_eth_core2, &def_1012_},
    TableEntry{erc20_eth_mxt2, &def_1013_},
    TableEntry{erc20_eth_mdtl2, &def_1014_},
    TableEntry{erc20_eth_asusd2, &def_1015_},
    TableEntry{erc20_eth_peak2, &def_1016_},
    TableEntry{erc20_eth_xtp2, &def_1017_},
    TableEntry{erc20_eth_mph2, &def_1018_},
    TableEntry{erc20_eth_jrex2, &def_1019_},
    TableEntry{erc20_eth_cfi2, &def_1020_},
    TableEntry{erc20_eth_dgcl2, &def_1021_},
    TableEntry{erc20_eth_enol2, &def_1022_},
    TableEntry{erc20_eth_lnc2, &def_1023_},
    TableEntry{erc20_eth_game2, &def_1024_},
    TableEntry{erc20_eth_aura2, &def_1025_},
    TableEntry{erc20_eth_chop2, &def_1026_},
    TableEntry{erc20_eth_exrd2, &def_1027_},
    TableEntry{erc20_eth_bky2, &def_1028_},
    TableEntry{erc20_eth_unicrap2, &def_1029_},
    TableEntry{erc20_eth_mof2, &def_1030_},
    TableEntry{erc20_eth_grain2, &def_1031_},
    TableEntry{erc20_eth_kun2, &def_1032_},
    TableEntry{erc20_eth_mvp2, &def_1033_},
    TableEntry{erc20_eth_mds2, &def_1034_},
    TableEntry{erc20_eth_btse2, &def_1035_},
    TableEntry{erc20_eth_wings2, &def_1036_},
    TableEntry{erc20_eth_bnsd2, &def_1037_},
    TableEntry{erc20_eth_wise2, &def_1038_},
    TableEntry{erc20_eth_mars2, &def_1039_},
    TableEntry{erc20_eth_koin2, &def_1040_},
    TableEntry{erc20_eth_lmy2, &def_1041_},
    TableEntry{erc20_eth_ubex2, &def_1042_},
    TableEntry{erc20_eth_mfg2, &def_1043_},
    TableEntry{erc20_eth_zcc2, &def_1044_},
    TableEntry{erc20_eth_usdn2, &def_1045_},
    TableEntry{erc20_eth_bbc2, &def_1046_},
    TableEntry{erc20_eth_creed2, &def_1047_},
    TableEntry{erc20_eth_zap2, &def_1048_},
    TableEntry{erc20_eth_tln2, &def_1049_},
    TableEntry{erc20_eth_ibeth2, &def_1050_},
    TableEntry{erc20_eth_mark2, &def_1051_},
    TableEntry{erc20_eth_gno2, &def_1052_},
    TableEntry{erc20_eth_raux2, &def_1053_},
    TableEntry{erc20_eth_posh2, &def_1054_},
    TableEntry{erc20_eth_aab2, &def_1055_},
    TableEntry{erc20_eth_qch2, &def_1056_},
    TableEntry{erc20_eth_based2, &def_1057_},
    TableEntry{erc20_eth_moon2, &def_1058_},
    TableEntry{erc20_eth_msp2, &def_1059_},
    TableEntry{erc20_eth_srn2, &def_1060_},
    TableEntry{erc20_eth_bnfi2, &def_1061_},
    TableEntry{erc20_eth_afi2, &def_1062_},
    TableEntry{erc20_eth_bull2, &def_1063_},
    TableEntry{erc20_eth_asac2, &def_1064_},
    TableEntry{erc20_eth_swiss2, &def_1065_},
    TableEntry{erc20_eth_bns2, &def_1066_},
    TableEntry{erc20_eth_chads2, &def_1067_},
    TableEntry{erc20_eth_isla2, &def_1068_},
    TableEntry{erc20_eth_poolz2, &def_1069_},
    TableEntry{erc20_eth_dta2, &def_1070_},
    TableEntry{erc20_eth_yup2, &def_1071_},
    TableEntry{erc20_eth_open2, &def_1072_},
    TableEntry{erc20_eth_bkbt2, &def_1073_},
    TableEntry{erc20_eth_ton2, &def_1074_},
    TableEntry{erc20_eth_ken2, &def_1075_},
    TableEntry{erc20_eth_pfarm2, &def_1076_},
    TableEntry{erc20_eth_cvd2, &def_1077_},
    TableEntry{erc20_eth_vlt2, &def_1078_},
    TableEntry{erc20_eth_geeq2, &def_1079_},
    TableEntry{erc20_eth_up2, &def_1080_},
    TableEntry{erc20_eth_htb2, &def_1081_},
    TableEntry{erc20_eth_xfyi2, &def_1082_},
    TableEntry{erc20_eth_fyz2, &def_1083_},
    TableEntry{erc20_eth_baepay2, &def_1084_},
    TableEntry{erc20_eth_bptn2, &def_1085_},
    TableEntry{erc20_eth_elet2, &def_1086_},
    TableEntry{erc20_eth_3crv2, &def_1087_},
    TableEntry{erc20_eth_pass2, &def_1088_},
    TableEntry{erc20_eth_yffii2, &def_1089_},
    TableEntry{erc20_eth_pha2, &def_1090_},
    TableEntry{erc20_eth_cbat2, &def_1091_},
    TableEntry{erc20_eth_fry2, &def_1092_},
    TableEntry{erc20_eth_upt2, &def_1093_},
    TableEntry{erc20_eth_komet2, &def_1094_},
    TableEntry{erc20_eth_prt2, &def_1095_},
    TableEntry{erc20_eth_bonk2, &def_1096_},
    TableEntry{erc20_eth_wchi2, &def_1097_},
    TableEntry{erc20_eth_unt2, &def_1098_},
    TableEntry{erc20_eth_rndr2, &def_1099_},
    TableEntry{erc20_eth_qrx2, &def_1100_},
    TableEntry{erc20_eth_sav3, &def_1101_},
    TableEntry{erc20_eth_wfil2, &def_1102_},
    TableEntry{erc20_eth_build2, &def_1103_},
    TableEntry{erc20_eth_tme2, &def_1104_},
    TableEntry{erc20_eth_nord2, &def_1105_},
    TableEntry{erc20_eth_abusd2, &def_1106_},
    TableEntry{erc20_eth_tmt2, &def_1107_},
    TableEntry{erc20_eth_steel2, &def_1108_},
    TableEntry{erc20_eth_ht2, &def_1109_},
    TableEntry{erc20_eth_hatch2, &def_1110_},
    TableEntry{erc20_eth_trade2, &def_1111_},
    TableEntry{erc20_eth_bloc2, &def_1112_},
    TableEntry{erc20_eth_props2, &def_1113_},
    TableEntry{erc20_eth_trbt2, &def_1114_},
    TableEntry{erc20_eth_bird2, &def_1115_},
    TableEntry{erc20_eth_bbra2, &def_1116_},
    TableEntry{erc20_eth_yfox2, &def_1117_},
    TableEntry{erc20_eth_vey2, &def_1118_},
    TableEntry{erc20_eth_dfly2, &def_1119_},
    TableEntry{erc20_eth_upi2, &def_1120_},
    TableEntry{erc20_eth_xqc2, &def_1121_},
    TableEntry{erc20_eth_biki2, &def_1122_},
    TableEntry{erc20_eth_ccomp2, &def_1123_},
    TableEntry{erc20_eth_xsgd2, &def_1124_},
    TableEntry{erc20_eth_blzn2, &def_1125_},
    TableEntry{erc20_eth_gl2, &def_1126_},
    TableEntry{erc20_eth_axn2, &def_1127_},
    TableEntry{erc20_eth_ucm2, &def_1128_},
    TableEntry{erc20_eth_btcp2, &def_1129_},
    TableEntry{erc20_eth_octo2, &def_1130_},
    TableEntry{erc20_eth_epan2, &def_1131_},
    TableEntry{erc20_eth_skym2, &def_1132_},
    TableEntry{erc20_eth_liq2, &def_1133_},
    TableEntry{erc20_eth_smartcredit2, &def_1134_},
    TableEntry{erc20_eth_plot2, &def_1135_},
    TableEntry{erc20_eth_jgn2, &def_1136_},
    TableEntry{erc20_eth_amn2, &def_1137_},
    TableEntry{erc20_eth_sdt2, &def_1138_},
    TableEntry{erc20_eth_ndr2, &def_1139_},
    TableEntry{erc20_eth_wleo2, &def_1140_},
    TableEntry{erc20_eth_btrs2, &def_1141_},
    TableEntry{erc20_eth_egr2, &def_1142_},
    TableEntry{erc20_eth_daiq2, &def_1143_},
    TableEntry{erc20_eth_axi2, &def_1144_},
    TableEntry{erc20_eth_dyt2, &def_1145_},
    TableEntry{erc20_eth_ten2, &def_1146_},
    TableEntry{erc20_eth_snt2, &def_1147_},
    TableEntry{erc20_eth_etgf2, &def_1148_},
    TableEntry{erc20_eth_tig2, &def_1149_},
    TableEntry{erc20_eth_hdao2, &def_1150_},
    TableEntry{erc20_eth_cord2, &def_1151_},
    TableEntry{erc20_eth_okb2, &def_1152_},
    TableEntry{erc20_eth_intx2, &def_1153_},
    TableEntry{erc20_eth_vvt2, &def_1154_},
    TableEntry{erc20_eth_zest2, &def_1155_},
    TableEntry{erc20_eth_acr2, &def_1156_},
    TableEntry{erc20_eth_lit3, &def_1157_},
    TableEntry{erc20_eth_bbr2, &def_1158_},
    TableEntry{erc20_eth_tens2, &def_1159_},
    TableEntry{erc20_eth_tob2, &def_1160_},
    TableEntry{erc20_eth_boxx2, &def_1161_},
    TableEntry{erc20_eth_zomb2, &def_1162_},
    TableEntry{erc20_eth_kerman2, &def_1163_},
    TableEntry{erc20_eth_most2, &def_1164_},
    TableEntry{erc20_eth_rckt2, &def_1165_},
    TableEntry{erc20_eth_sntvt2, &def_1166_},
    TableEntry{erc20_eth_kit2, &def_1167_},
    TableEntry{erc20_eth_seth3, &def_1168_},
    TableEntry{erc20_eth_atl2, &def_1169_},
    TableEntry{erc20_eth_vana2, &def_1170_},
    TableEntry{erc20_eth_cbc2, &def_1171_},
    TableEntry{erc20_eth_axiav3, &def_1172_},
    TableEntry{erc20_eth_ick2, &def_1173_},
    TableEntry{erc20_eth_hget2, &def_1174_},
    TableEntry{erc20_eth_nyb2, &def_1175_},
    TableEntry{erc20_eth_digg2, &def_1176_},
    TableEntry{erc20_eth_sergs2, &def_1177_},
    TableEntry{erc20_eth_edi2, &def_1178_},
    TableEntry{erc20_eth_xns2, &def_1179_},
    TableEntry{erc20_eth_soul2, &def_1180_},
    TableEntry{erc20_eth_tfb2, &def_1181_},
    TableEntry{erc20_eth_waxe2, &def_1182_},
    TableEntry{erc20_eth_tcore2, &def_1183_},
    TableEntry{erc20_eth_bgtt2, &def_1184_},
    TableEntry{erc20_eth_wiz2, &def_1185_},
    TableEntry{erc20_eth_yfmb2, &def_1186_},
    TableEntry{erc20_eth_soda2, &def_1187_},
    TableEntry{erc20_eth_mrph2, &def_1188_},
    TableEntry{erc20_eth_yfarmer2, &def_1189_},
    TableEntry{erc20_eth_buidl2, &def_1190_},
    TableEntry{erc20_eth_loot2, &def_1191_},
    TableEntry{erc20_eth_bdt3, &def_1192_},
    TableEntry{erc20_eth_san2, &def_1193_},
    TableEntry{erc20_eth_comb2, &def_1194_},
    TableEntry{erc20_eth_nii2, &def_1195_},
    TableEntry{erc20_eth_wrc2, &def_1196_},
    TableEntry{erc20_eth_alpa2, &def_1197_},
    TableEntry{erc20_eth_matic2, &def_1198_},
    TableEntry{erc20_eth_opt3, &def_1199_},
    TableEntry{erc20_eth_vxv2, &def_1200_},
    TableEntry{erc20_eth_comb3, &def_1201_},
    TableEntry{erc20_eth_cag2, &def_1202_},
    TableEntry{erc20_eth_fwb2, &def_1203_},
    TableEntry{erc20_eth_glm2, &def_1204_},
    TableEntry{erc20_eth_xrt2, &def_1205_},
    TableEntry{erc20_eth_nif2, &def_1206_},
    TableEntry{erc20_eth_aqua2, &def_1207_},
    TableEntry{erc20_eth_smdx2, &def_1208_},
    TableEntry{erc20_eth_roya2, &def_1209_},
    TableEntry{erc20_eth_cp3r2, &def_1210_},
    TableEntry{erc20_eth_nebo2, &def_1211_},
    TableEntry{erc20_eth_rtc2, &def_1212_},
    TableEntry{erc20_eth_whale2, &def_1213_},
    TableEntry{erc20_eth_dea2, &def_1214_},
    TableEntry{erc20_eth_dogdefi2, &def_1215_},
    TableEntry{erc20_eth_milk2, &def_1216_},
    TableEntry{erc20_eth_lend2, &def_1217_},
    TableEntry{erc20_eth_spaz2, &def_1218_},
    TableEntry{erc20_eth_hippo2, &def_1219_},
    TableEntry{erc20_eth_mdt2, &def_1220_},
    TableEntry{erc20_eth_cudos2, &def_1221_},
    TableEntry{erc20_eth_rare2, &def_1222_},
    TableEntry{erc20_eth_ogn2, &def_1223_},
    TableEntry{erc20_eth_atis2, &def_1224_},
    TableEntry{erc20_eth_unii2, &def_1225_},
    TableEntry{erc20_eth_bd2, &def_1226_},
    TableEntry{erc20_eth_qcore2, &def_1227_},
    TableEntry{erc20_eth_ankr2, &def_1228_},
    TableEntry{erc20_eth_dna2, &def_1229_},
    TableEntry{erc20_eth_gfarm3, &def_1230_},
    TableEntry{erc20_eth_family2, &def_1231_},
    TableEntry{erc20_eth_pis2, &def_1232_},
    TableEntry{erc20_eth_zhegic2, &def_1233_},
    TableEntry{erc20_eth_exm2, &def_1234_},
    TableEntry{erc20_eth_rem2, &def_1235_},
    TableEntry{erc20_eth_mntp2, &def_1236_},
    TableEntry{erc20_eth_inft2, &def_1237_},
    TableEntry{erc20_eth_zxc2, &def_1238_},
    TableEntry{erc20_eth_pols2, &def_1239_},
    TableEntry{erc20_eth_zut2, &def_1240_},
    TableEntry{erc20_eth_ubt2, &def_1241_},
    TableEntry{erc20_eth_nuts2, &def_1242_},
    TableEntry{erc20_eth_chonk2, &def_1243_},
    TableEntry{erc20_eth_pma2, &def_1244_},
    TableEntry{erc20_eth_dia2, &def_1245_},
    TableEntry{erc20_eth_burn2, &def_1246_},
    TableEntry{erc20_eth_frax2, &def_1247_},
    TableEntry{erc20_eth_aog2, &def_1248_},
    TableEntry{erc20_eth_h3x2, &def_1249_},
    TableEntry{erc20_eth_keep2, &def_1250_},
    TableEntry{erc20_eth_vaultz2, &def_1251_},
    TableEntry{erc20_eth_pros2, &def_1252_},
    TableEntry{erc20_eth_dray2, &def_1253_},
    TableEntry{erc20_eth_ndx2, &def_1254_},
    TableEntry{erc20_eth_yfis2, &def_1255_},
    TableEntry{erc20_eth_mti2, &def_1256_},
    TableEntry{erc20_eth_spc2, &def_1257_},
    TableEntry{erc20_eth_ykz2, &def_1258_},
    TableEntry{erc20_eth_eost2, &def_1259_},
    TableEntry{erc20_eth_jet2, &def_1260_},
    TableEntry{erc20_eth_dph2, &def_1261_},
    TableEntry{erc20_eth_idle2, &def_1262_},
    TableEntry{erc20_eth_rsr2, &def_1263_},
    TableEntry{erc20_eth_coin2, &def_1264_},
    TableEntry{erc20_eth_ynk2, &def_1265_},
    TableEntry{erc20_eth_nftx2, &def_1266_},
    TableEntry{erc20_eth_vrx2, &def_1267_},
    TableEntry{erc20_eth_swag2, &def_1268_},
    TableEntry{erc20_eth_pitch2, &def_1269_},
    TableEntry{erc20_eth_reb2, &def_1270_},
    TableEntry{erc20_eth_uqc2, &def_1271_},
    TableEntry{erc20_eth_elyx2, &def_1272_},
    TableEntry{erc20_eth_aced2, &def_1273_},
    TableEntry{erc20_eth_mph3, &def_1274_},
    TableEntry{erc20_eth_u8d2, &def_1275_},
    TableEntry{erc20_eth_opium2, &def_1276_},
    TableEntry{erc20_eth_mbc2, &def_1277_},
    TableEntry{erc20_eth_juice2, &def_1278_},
    TableEntry{erc20_eth_pegs2, &def_1279_},
    TableEntry{erc20_eth_hburn2, &def_1280_},
    TableEntry{erc20_eth_pshp2, &def_1281_},
    TableEntry{erc20_eth_dego2, &def_1282_},
    TableEntry{erc20_eth_yfip2, &def_1283_},
    TableEntry{erc20_eth_edn2, &def_1284_},
    TableEntry{erc20_eth_bloody2, &def_1285_},
    TableEntry{erc20_eth_linkethrsi2, &def_1286_},
    TableEntry{erc20_eth_pnt3, &def_1287_},
    TableEntry{erc20_eth_sai2, &def_1288_},
    TableEntry{erc20_eth_yfbeta2, &def_1289_},
    TableEntry{erc20_eth_chr2, &def_1290_},
    TableEntry{erc20_eth_uco2, &def_1291_},
    TableEntry{erc20_eth_sfg2, &def_1292_},
    TableEntry{erc20_eth_mxx2, &def_1293_},
    TableEntry{erc20_eth_get2, &def_1294_},
    TableEntry{erc20_eth_jrt2, &def_1295_},
    TableEntry{erc20_eth_akro2, &def_1296_},
    TableEntry{erc20_eth_ptoy2, &def_1297_},
    TableEntry{erc20_eth_vi2, &def_1298_},
    TableEntry{erc20_eth_dxiot2, &def_1299_},
    TableEntry{erc20_eth_agvc2, &def_1300_},
    TableEntry{erc20_eth_ecp2, &def_1301_},
    TableEntry{erc20_eth_alex2, &def_1302_},
    TableEntry{erc20_eth_yff2, &def_1303_},
    TableEntry{erc20_eth_smpl2, &def_1304_},
    TableEntry{erc20_eth_cti2, &def_1305_},
    TableEntry{erc20_eth_stop2, &def_1306_},
    TableEntry{erc20_eth_paid2, &def_1307_},
    TableEntry{erc20_eth_airx2, &def_1308_},
    TableEntry{erc20_eth_sxp2, &def_1309_},
    TableEntry{erc20_eth_bund2, &def_1310_},
    TableEntry{erc20_eth_prophet2, &def_1311_},
    TableEntry{erc20_eth_blv2, &def_1312_},
    TableEntry{erc20_eth_tbtc2, &def_1313_},
    TableEntry{erc20_eth_dvp2, &def_1314_},
    TableEntry{erc20_eth_xdna2, &def_1315_},
    TableEntry{erc20_eth_pax2, &def_1316_},
    TableEntry{erc20_eth_agi2, &def_1317_},
    TableEntry{erc20_eth_txl2, &def_1318_},
    TableEntry{erc20_eth_payt2, &def_1319_},
    TableEntry{erc20_eth_veri2, &def_1320_},
    TableEntry{erc20_eth_req2, &def_1321_},
    TableEntry{erc20_eth_lync2, &def_1322_},
    TableEntry{erc20_eth_ipm2, &def_1323_},
    TableEntry{erc20_eth_igg2, &def_1324_},
    TableEntry{erc20_eth_ichi2, &def_1325_},
    TableEntry{erc20_eth_pdai2, &def_1326_},
    TableEntry{erc20_eth_elx2, &def_1327_},
    TableEntry{erc20_eth_frens2, &def_1328_},
    TableEntry{erc20_eth_strn2, &def_1329_},
    TableEntry{erc20_eth_yffs2, &def_1330_},
    TableEntry{erc20_eth_gem3, &def_1331_},
    TableEntry{erc20_eth_azuki2, &def_1332_},
    TableEntry{erc20_eth_x8x2, &def_1333_},
    TableEntry{erc20_eth_xst2, &def_1334_},
    TableEntry{erc20_eth_easy2, &def_1335_},
    TableEntry{erc20_eth_aergo2, &def_1336_},
    TableEntry{erc20_eth_rvx2, &def_1337_},
    TableEntry{erc20_eth_ecto2, &def_1338_},
    TableEntry{erc20_eth_vld2, &def_1339_},
    TableEntry{erc20_eth_fll2, &def_1340_},
    TableEntry{erc20_eth_debase2, &def_1341_},
    TableEntry{erc20_eth_duck2, &def_1342_},
    TableEntry{erc20_eth_rocks3, &def_1343_},
    TableEntry{erc20_eth_swg2, &def_1344_},
    TableEntry{erc20_eth_solarite2, &def_1345_},
    TableEntry{erc20_eth_pgs2, &def_1346_},
    TableEntry{erc20_eth_whale3, &def_1347_},
    TableEntry{erc20_eth_rare3, &def_1348_},
    TableEntry{erc20_eth_lburst2, &def_1349_},
    TableEntry{erc20_eth_zzzv2, &def_1350_},
    TableEntry{erc20_eth_pnk2, &def_1351_},
    TableEntry{erc20_eth_jfin2, &def_1352_},
    TableEntry{erc20_eth_ring2, &def_1353_},
    TableEntry{erc20_eth_mdx2, &def_1354_},
    TableEntry{erc20_eth_jiaozi2, &def_1355_},
    TableEntry{erc20_eth_crts2, &def_1356_},
    TableEntry{erc20_eth_adel2, &def_1357_},
    TableEntry{erc20_eth_yfte2, &def_1358_},
    TableEntry{erc20_eth_lock2, &def_1359_},
    TableEntry{erc20_eth_card2, &def_1360_},
    TableEntry{erc20_eth_dmme2, &def_1361_},
    TableEntry{erc20_eth_mod2, &def_1362_},
    TableEntry{erc20_eth_apy2, &def_1363_},
    TableEntry{erc20_eth_unidx2, &def_1364_},
    TableEntry{erc20_eth_desh2, &def_1365_},
    TableEntry{erc20_eth_emont2, &def_1366_},
    TableEntry{erc20_eth_kdag2, &def_1367_},
    TableEntry{erc20_eth_dyp2, &def_1368_},
    TableEntry{erc20_eth_spa2, &def_1369_},
    TableEntry{erc20_eth_stash2, &def_1370_},
    TableEntry{erc20_eth_ocean2, &def_1371_},
    TableEntry{erc20_eth_ethbn2, &def_1372_},
    TableEntry{erc20_eth_mps2, &def_1373_},
    TableEntry{erc20_eth_3xt2, &def_1374_},
    TableEntry{erc20_eth_yfp2, &def_1375_},
    TableEntry{erc20_eth_mort2, &def_1376_},
    TableEntry{erc20_eth_fuse2, &def_1377_},
    TableEntry{erc20_eth_dx2, &def_1378_},
    TableEntry{erc20_eth_twob2, &def_1379_},
    TableEntry{erc20_eth_bmx2, &def_1380_},
    TableEntry{erc20_eth_zac2, &def_1381_},
    TableEntry{erc20_eth_vlo2, &def_1382_},
    TableEntry{erc20_eth_pgu2, &def_1383_},
    TableEntry{erc20_eth_tvt2, &def_1384_},
    TableEntry{erc20_eth_first2, &def_1385_},
    TableEntry{erc20_eth_ksc2, &def_1386_},
    TableEntry{erc20_eth_strong2, &def_1387_},
    TableEntry{erc20_eth_ufc2, &def_1388_},
    TableEntry{erc20_eth_banca2, &def_1389_},
    TableEntry{erc20_eth_idrt2, &def_1390_},
    TableEntry{erc20_eth_poly2, &def_1391_},
    TableEntry{erc20_eth_qsp2, &def_1392_},
    TableEntry{erc20_eth_sx2, &def_1393_},
    TableEntry{erc20_eth_ac2, &def_1394_},
    TableEntry{erc20_eth_usd3, &def_1395_},
    TableEntry{erc20_eth_xmm2, &def_1396_},
    TableEntry{erc20_eth_hunt2, &def_1397_},
    TableEntry{erc20_eth_oin2, &def_1398_},
    TableEntry{erc20_eth_hot2, &def_1399_},
    TableEntry{erc20_eth_spi2, &def_1400_},
    TableEntry{erc20_eth_xsp2, &def_1401_},
    TableEntry{erc20_eth_tch2, &def_1402_},
    TableEntry{erc20_eth_mt3, &def_1403_},
    TableEntry{erc20_eth_hy2, &def_1404_},
    TableEntry{erc20_eth_ecell2, &def_1405_},
    TableEntry{erc20_eth_dogefi2, &def_1406_},
    TableEntry{erc20_eth_cor2, &def_1407_},
    TableEntry{erc20_eth_dogy2, &def_1408_},
    TableEntry{erc20_eth_yskf2, &def_1409_},
    TableEntry{erc20_eth_must2, &def_1410_},
    TableEntry{erc20_eth_dzar2, &def_1411_},
    TableEntry{erc20_eth_yft3, &def_1412_},
    TableEntry{erc20_eth_punk2, &def_1413_},
    TableEntry{erc20_eth_doki2, &def_1414_},
    TableEntry{erc20_eth_zai2, &def_1415_},
    TableEntry{erc20_eth_fam2, &def_1416_},
    TableEntry{erc20_eth_rope2, &def_1417_},
    TableEntry{erc20_eth_dandy2, &def_1418_},
    TableEntry{erc20_eth_nct2, &def_1419_},
    TableEntry{erc20_eth_unifi3, &def_1420_},
    TableEntry{erc20_eth_unistake2, &def_1421_},
    TableEntry{erc20_eth_kton2, &def_1422_},
    TableEntry{erc20_eth_ttt2, &def_1423_},
    TableEntry{erc20_eth_tad2, &def_1424_},
    TableEntry{erc20_eth_bitt2, &def_1425_},
    TableEntry{erc20_eth_fevr2, &def_1426_},
    TableEntry{erc20_eth_farm2, &def_1427_},
    TableEntry{erc20_eth_eswa2, &def_1428_},
    TableEntry{erc20_eth_craft2, &def_1429_},
    TableEntry{erc20_eth_wcres2, &def_1430_},
    TableEntry{erc20_eth_depay2, &def_1431_},
    TableEntry{erc20_eth_wg2, &def_1432_},
    TableEntry{erc20_eth_clout2, &def_1433_},
    TableEntry{erc20_eth_ant2, &def_1434_},
    TableEntry{erc20_eth_ducato2, &def_1435_},
    TableEntry{erc20_eth_drc2, &def_1436_},
    TableEntry{erc20_eth_npxs2, &def_1437_},
    TableEntry{erc20_eth_dfk2, &def_1438_},
    TableEntry{erc20_eth_swagg2, &def_1439_},
    TableEntry{erc20_eth_rfi2, &def_1440_},
    TableEntry{erc20_eth_yfii2, &def_1441_},
    TableEntry{erc20_eth_dxd2, &def_1442_},
    TableEntry{erc20_eth_rfox2, &def_1443_},
    TableEntry{erc20_eth_alpha2, &def_1444_},
    TableEntry{erc20_eth_prqboost2, &def_1445_},
    TableEntry{erc20_eth_mm2, &def_1446_},
    TableEntry{erc20_eth_sxrp2, &def_1447_},
    TableEntry{erc20_eth_twa2, &def_1448_},
    TableEntry{erc20_eth_bse2, &def_1449_},
    TableEntry{erc20_eth_roobee2, &def_1450_},
    TableEntry{erc20_eth_ltx2, &def_1451_},
    TableEntry{erc20_eth_coke2, &def_1452_},
    TableEntry{erc20_eth_mta2, &def_1453_},
    TableEntry{erc20_eth_met2, &def_1454_},
    TableEntry{erc20_eth_sent2, &def_1455_},
    TableEntry{erc20_eth_corn3, &def_1456_},
    TableEntry{erc20_eth_weth2, &def_1457_},
    TableEntry{erc20_eth_eqmt2, &def_1458_},
    TableEntry{erc20_eth_spore2, &def_1459_},
    TableEntry{erc20_eth_usds2, &def_1460_},
    TableEntry{erc20_eth_mch2, &def_1461_},
    TableEntry{erc20_eth_loom2, &def_1462_},
    TableEntry{erc20_eth_rbc2, &def_1463_},
    TableEntry{erc20_eth_yfix2, &def_1464_},
    TableEntry{erc20_eth_time3, &def_1465_},
    TableEntry{erc20_eth_utu2, &def_1466_},
    TableEntry{erc20_eth_undg2, &def_1467_},
    TableEntry{erc20_eth_uetl2, &def_1468_},
    TableEntry{erc20_eth_tni2, &def_1469_},
    TableEntry{erc20_eth_jnt2, &def_1470_},
    TableEntry{erc20_eth_sfi2, &def_1471_},
    TableEntry{erc20_eth_alink2, &def_1472_},
    TableEntry{erc20_eth_ebase2, &def_1473_},
    TableEntry{erc20_eth_clt2, &def_1474_},
    TableEntry{erc20_eth_bigo2, &def_1475_},
    TableEntry{erc20_eth_enb2, &def_1476_},
    TableEntry{erc20_eth_better2, &def_1477_},
    TableEntry{erc20_eth_t1c2, &def_1478_},
    TableEntry{erc20_eth_sta2, &def_1479_},
    TableEntry{erc20_eth_bas2, &def_1480_},
    TableEntry{erc20_eth_inxt2, &def_1481_},
    TableEntry{erc20_eth_mvl2, &def_1482_},
    TableEntry{erc20_eth_fol2, &def_1483_},
    TableEntry{erc20_eth_load2, &def_1484_},
    TableEntry{erc20_eth_cub2, &def_1485_},
    TableEntry{erc20_eth_kp4r2, &def_1486_},
    TableEntry{erc20_eth_rak2, &def_1487_},
    TableEntry{erc20_eth_pbtc35a2, &def_1488_},
    TableEntry{erc20_eth_lyxe2, &def_1489_},
    TableEntry{erc20_eth_noia2, &def_1490_},
    TableEntry{erc20_eth_zlot2, &def_1491_},
    TableEntry{erc20_eth_bel2, &def_1492_},
    TableEntry{erc20_eth_dream2, &def_1493_},
    TableEntry{erc20_eth_odex2, &def_1494_},
    TableEntry{erc20_eth_ieth2, &def_1495_},
    TableEntry{erc20_eth_stgz2, &def_1496_},
    TableEntry{erc20_eth_boob2, &def_1497_},
    TableEntry{erc20_eth_bsgs2, &def_1498_},
    TableEntry{erc20_eth_zip2, &def_1499_},
    TableEntry{erc20_eth_ants2, &def_1500_},
    TableEntry{erc20_eth_lcs2, &def_1501_},
    TableEntry{erc20_eth_suter2, &def_1502_},
    TableEntry{erc20_eth_trac2, &def_1503_},
    TableEntry{erc20_eth_shit2, &def_1504_},
    TableEntry{erc20_eth_fmta2, &def_1505_},
    TableEntry{erc20_eth_cel2, &def_1506_},
    TableEntry{erc20_eth_tkn2, &def_1507_},
    TableEntry{erc20_eth_gswap2, &def_1508_},
    TableEntry{erc20_eth_lien2, &def_1509_},
    TableEntry{erc20_eth_many2, &def_1510_},
    TableEntry{erc20_eth_yamv2, &def_1511_},
    TableEntry{erc20_eth_vrs2, &def_1512_},
    TableEntry{erc20_eth_xft2, &def_1513_},
    TableEntry{erc20_eth_bbl2, &def_1514_},
    TableEntry{erc20_eth_yfo2, &def_1515_},
    TableEntry{erc20_eth_liquid2, &def_1516_},
    TableEntry{erc20_eth_dov2, &def_1517_},
    TableEntry{erc20_eth_aer2, &def_1518_},
    TableEntry{erc20_eth_stt2, &def_1519_},
    TableEntry{erc20_eth_vsf2, &def_1520_},
    TableEntry{erc20_eth_sac2, &def_1521_},
    TableEntry{erc20_eth_bcdt2, &def_1522_},
    TableEntry{erc20_eth_aswap2, &def_1523_},
    TableEntry{erc20_eth_dough2, &def_1524_},
    TableEntry{erc20_eth_trxc2, &def_1525_},
    TableEntry{erc20_eth_defis2, &def_1526_},
    TableEntry{erc20_eth_bafi2, &def_1527_},
    TableEntry{erc20_eth_cov2, &def_1528_},
    TableEntry{erc20_eth_uncx2, &def_1529_},
    TableEntry{erc20_eth_adx2, &def_1530_},
    TableEntry{erc20_eth_bcc2, &def_1531_},
    TableEntry{erc20_eth_yop2, &def_1532_},
    TableEntry{erc20_eth_lgcy2, &def_1533_},
    TableEntry{erc20_eth_steth2, &def_1534_},
    TableEntry{erc20_eth_newton2, &def_1535_},
    TableEntry{erc20_eth_fet2, &def_1536_},
    TableEntry{erc20_eth_sofi2, &def_1537_},
    TableEntry{erc20_eth_sgr2, &def_1538_},
    TableEntry{erc20_eth_sngls2, &def_1539_},
    TableEntry{erc20_eth_s4f2, &def_1540_},
    TableEntry{erc20_eth_ihf2, &def_1541_},
    TableEntry{erc20_eth_bear2, &def_1542_},
    TableEntry{erc20_eth_yyfi2, &def_1543_},
    TableEntry{erc20_eth_rfuel2, &def_1544_},
    TableEntry{erc20_eth_pmgt2, &def_1545_},
    TableEntry{erc20_eth_bazt2, &def_1546_},
    TableEntry{erc20_eth_ceek2, &def_1547_},
    TableEntry{erc20_eth_team2, &def_1548_},
    TableEntry{erc20_eth_mixs2, &def_1549_},
    TableEntry{erc20_eth_kiro2, &def_1550_},
    TableEntry{erc20_eth_lbd2, &def_1551_},
    TableEntry{erc20_eth_yax2, &def_1552_},
    TableEntry{erc20_eth_zefu2, &def_1553_},
    TableEntry{erc20_eth_fors2, &def_1554_},
    TableEntry{erc20_eth_lua2, &def_1555_},
    TableEntry{erc20_eth_gny2, &def_1556_},
    TableEntry{erc20_eth_exrt2, &def_1557_},
    TableEntry{erc20_eth_waif2, &def_1558_},
    TableEntry{erc20_eth_minds2, &def_1559_},
    TableEntry{erc20_eth_pipt2, &def_1560_},
    TableEntry{erc20_eth_vamp2, &def_1561_},
    TableEntry{erc20_eth_wrld2, &def_1562_},
    TableEntry{erc20_eth_czrx2, &def_1563_},
    TableEntry{erc20_eth_ald2, &def_1564_},
    TableEntry{erc20_eth_bsg2, &def_1565_},
    TableEntry{erc20_eth_icnq2, &def_1566_},
    TableEntry{erc20_eth_stonk3, &def_1567_},
    TableEntry{erc20_eth_xchf2, &def_1568_},
    TableEntry{erc20_eth_flash2, &def_1569_},
    TableEntry{erc20_eth_ean2, &def_1570_},
    TableEntry{erc20_eth_cxn2, &def_1571_},
    TableEntry{erc20_eth_ssj2, &def_1572_},
    TableEntry{erc20_eth_yeti2, &def_1573_},
    TableEntry{erc20_eth_maha2, &def_1574_},
    TableEntry{erc20_eth_rpl2, &def_1575_},
    TableEntry{erc20_eth_doges2, &def_1576_},
    TableEntry{erc20_eth_thirm2, &def_1577_},
    TableEntry{erc20_eth_vgtn2, &def_1578_},
    TableEntry{erc20_eth_sure2, &def_1579_},
    TableEntry{erc20_eth_omx2, &def_1580_},
    TableEntry{erc20_eth_fnk2, &def_1581_},
    TableEntry{erc20_eth_storj2, &def_1582_},
    TableEntry{erc20_eth_rel3, &def_1583_},
    TableEntry{erc20_eth_muse2, &def_1584_},
    TableEntry{erc20_eth_0xbtc2, &def_1585_},
    TableEntry{erc20_eth_dft2, &def_1586_},
    TableEntry{erc20_eth_cxo2, &def_1587_},
    TableEntry{erc20_eth_sync2, &def_1588_},
    TableEntry{erc20_eth_idex2, &def_1589_},
    TableEntry{erc20_eth_sfi3, &def_1590_},
    TableEntry{erc20_eth_drc3, &def_1591_},
    TableEntry{erc20_eth_ympl2, &def_1592_},
    TableEntry{erc20_eth_wlt2, &def_1593_},
    TableEntry{erc20_eth_dexg2, &def_1594_},
    TableEntry{erc20_eth_grt2, &def_1595_},
    TableEntry{erc20_eth_afcash2, &def_1596_},
    TableEntry{erc20_eth_swrv2, &def_1597_},
    TableEntry{erc20_eth_bnb2, &def_1598_},
    TableEntry{erc20_eth_sbtc3, &def_1599_},
    TableEntry{erc20_eth_dcore2, &def_1600_},
    TableEntry{erc20_eth_lock3, &def_1601_},
    TableEntry{erc20_eth_pay2, &def_1602_},
    TableEntry{erc20_eth_yfip3, &def_1603_},
    TableEntry{erc20_eth_klon2, &def_1604_},
    TableEntry{erc20_eth_vnla2, &def_1605_},
    TableEntry{erc20_eth_pria2, &def_1606_},
    TableEntry{erc20_eth_stbz2, &def_1607_},
    TableEntry{erc20_eth_xdb2, &def_1608_},
    TableEntry{erc20_eth_zcn2, &def_1609_},
    TableEntry{erc20_eth_bal2, &def_1610_},
    TableEntry{erc20_eth_band2, &def_1611_},
    TableEntry{erc20_eth_hgt2, &def_1612_},
    TableEntry{erc20_eth_swfl2, &def_1613_},
    TableEntry{erc20_eth_hub2, &def_1614_},
    TableEntry{erc20_eth_arpa2, &def_1615_},
    TableEntry{erc20_eth_mftu2, &def_1616_},
    TableEntry{erc20_eth_hland2, &def_1617_},
    TableEntry{erc20_eth_chsb2, &def_1618_},
    TableEntry{erc20_eth_ucap2, &def_1619_},
    TableEntry{erc20_eth_soar2, &def_1620_},
    TableEntry{erc20_eth_bbp2, &def_1621_},
    TableEntry{erc20_eth_soul3, &def_1622_},
    TableEntry{erc20_eth_xpat2, &def_1623_},
    TableEntry{erc20_eth_anc2, &def_1624_},
    TableEntry{erc20_eth_l2, &def_1625_},
    TableEntry{erc20_eth_ss2, &def_1626_},
    TableEntry{erc20_eth_pct2, &def_1627_},
    TableEntry{erc20_eth_bugs2, &def_1628_},
    TableEntry{erc20_eth_xpb2, &def_1629_},
    TableEntry{erc20_eth_xnk2, &def_1630_},
    TableEntry{erc20_eth_dust2, &def_1631_},
    TableEntry{erc20_eth_skull2, &def_1632_},
    TableEntry{erc20_eth_spdr2, &def_1633_},
    TableEntry{erc20_eth_dml2, &def_1634_},
    TableEntry{erc20_eth_cytr2, &def_1635_},
    TableEntry{erc20_eth_emtrg2, &def_1636_},
    TableEntry{erc20_eth_dsd3, &def_1637_},
    TableEntry{erc20_eth_yfuel2, &def_1638_},
    TableEntry{erc20_eth_wom2, &def_1639_},
    TableEntry{erc20_eth_snov2, &def_1640_},
    TableEntry{erc20_eth_bnc2, &def_1641_},
    TableEntry{erc20_eth_yfrm2, &def_1642_},
    TableEntry{erc20_eth_stmx2, &def_1643_},
    TableEntry{erc20_eth_gysr2, &def_1644_},
    TableEntry{erc20_eth_fanta2, &def_1645_},
    TableEntry{erc20_eth_elf2, &def_1646_},
    TableEntry{erc20_eth_ethmny2, &def_1647_},
    TableEntry{erc20_eth_nyan2, &def_1648_},
    TableEntry{erc20_eth_xtk2, &def_1649_},
    TableEntry{erc20_eth_mswap2, &def_1650_},
    TableEntry{erc20_eth_weth3, &def_1651_},
    TableEntry{erc20_eth_oft2, &def_1652_},
    TableEntry{erc20_eth_duck3, &def_1653_},
    TableEntry{erc20_eth_xstar2, &def_1654_},
    TableEntry{erc20_eth_hvn2, &def_1655_},
    TableEntry{erc20_eth_donut2, &def_1656_},
    TableEntry{erc20_eth_cwbtc2, &def_1657_},
    TableEntry{erc20_eth_auc2, &def_1658_},
    TableEntry{erc20_eth_kick2, &def_1659_},
    TableEntry{erc20_eth_forcer2, &def_1660_},
    TableEntry{erc20_eth_rac2, &def_1661_},
    TableEntry{erc20_eth_wwgr2, &def_1662_},
    TableEntry{erc20_eth_scurve2, &def_1663_},
    TableEntry{erc20_eth_rsct2, &def_1664_},
    TableEntry{erc20_eth_tau2, &def_1665_},
    TableEntry{erc20_eth_sashimi2, &def_1666_},
    TableEntry{erc20_eth_equad2, &def_1667_},
    TableEntry{erc20_eth_tri2, &def_1668_},
    TableEntry{erc20_eth_curry2, &def_1669_},
    TableEntry{erc20_eth_its2, &def_1670_},
    TableEntry{erc20_eth_erc20, &def_1671_},
    TableEntry{erc20_eth_gth2, &def_1672_},
    TableEntry{erc20_eth_trnd2, &def_1673_},
    TableEntry{erc20_eth_oro2, &def_1674_},
    TableEntry{erc20_eth_sgt2, &def_1675_},
    TableEntry{erc20_eth_ppp2, &def_1676_},
    TableEntry{erc20_eth_chain2, &def_1677_},
    TableEntry{erc20_eth_cocos2, &def_1678_},
    TableEntry{erc20_eth_credit2, &def_1679_},
    TableEntry{erc20_eth_edr2, &def_1680_},
    TableEntry{erc20_eth_tar2, &def_1681_},
    TableEntry{erc20_eth_ptf2, &def_1682_},
    TableEntry{erc20_eth_mecha2, &def_1683_},
    TableEntry{erc20_eth_tdex2, &def_1684_},
    TableEntry{erc20_eth_fr2, &def_1685_},
    TableEntry{erc20_eth_dgtx2, &def_1686_},
    TableEntry{erc20_eth_uty2, &def_1687_},
    TableEntry{erc20_eth_dbund2, &def_1688_},
    TableEntry{erc20_eth_flow2, &def_1689_},
    TableEntry{erc20_eth_dip2, &def_1690_},
    TableEntry{erc20_eth_zzz2, &def_1691_},
    TableEntry{erc20_eth_ctg2, &def_1692_},
    TableEntry{erc20_eth_hiz2, &def_1693_},
    TableEntry{erc20_eth_col2, &def_1694_},
    TableEntry{erc20_eth_fox2, &def_1695_},
    TableEntry{erc20_eth_niox2, &def_1696_},
    TableEntry{erc20_eth_upp2, &def_1697_},
    TableEntry{erc20_eth_fast2, &def_1698_},
    TableEntry{erc20_eth_kper2, &def_1699_},
    TableEntry{erc20_eth_grap2, &def_1700_},
    TableEntry{erc20_eth_ifx24, &def_1701_},
    TableEntry{erc20_eth_seed2, &def_1702_},
    TableEntry{erc20_eth_orme2, &def_1703_},
    TableEntry{erc20_eth_nyan3, &def_1704_},
    TableEntry{erc20_eth_hypebet2, &def_1705_},
    TableEntry{erc20_eth_amlt2, &def_1706_},
    TableEntry{erc20_eth_dht2, &def_1707_},
    TableEntry{erc20_eth_seen2, &def_1708_},
    TableEntry{erc20_eth_ffyi2, &def_1709_},
    TableEntry{erc20_eth_crd2, &def_1710_},
    TableEntry{erc20_eth_acpt2, &def_1711_},
    TableEntry{erc20_eth_anrx2, &def_1712_},
    TableEntry{erc20_eth_r34p2, &def_1713_},
    TableEntry{erc20_eth_payou2, &def_1714_},
    TableEntry{erc20_eth_wing2, &def_1715_},
    TableEntry{erc20_eth_kobe2, &def_1716_},
    TableEntry{erc20_eth_root2, &def_1717_},
    TableEntry{erc20_eth_nft2, &def_1718_},
    TableEntry{erc20_eth_trst2, &def_1719_},
    TableEntry{erc20_eth_emoji2, &def_1720_},
    TableEntry{erc20_eth_astro2, &def_1721_},
    TableEntry{erc20_eth_mveda2, &def_1722_},
    TableEntry{erc20_eth_vgt2, &def_1723_},
    TableEntry{erc20_eth_swap2, &def_1724_},
    TableEntry{erc20_eth_nec2, &def_1725_},
    TableEntry{erc20_eth_btmx2, &def_1726_},
    TableEntry{erc20_eth_mis2, &def_1727_},
    TableEntry{erc20_eth_yfos2, &def_1728_},
    TableEntry{erc20_eth_anj2, &def_1729_},
    TableEntry{erc20_eth_tarm2, &def_1730_},
    TableEntry{erc20_eth_crbn2, &def_1731_},
    TableEntry{erc20_eth_gr2, &def_1732_},
    TableEntry{erc20_eth_yfild2, &def_1733_},
    TableEntry{erc20_eth_dfs2, &def_1734_},
    TableEntry{erc20_eth_edo2, &def_1735_},
    TableEntry{erc20_eth_yffi2, &def_1736_},
    TableEntry{erc20_eth_bepro2, &def_1737_},
    TableEntry{erc20_eth_cbix7, &def_1738_},
    TableEntry{erc20_eth_onigiri2, &def_1739_},
    TableEntry{erc20_eth_bsc2, &def_1740_},
    TableEntry{erc20_eth_undb2, &def_1741_},
    TableEntry{erc20_eth_rot2, &def_1742_},
    TableEntry{erc20_eth_yland2, &def_1743_},
    TableEntry{erc20_eth_tol2, &def_1744_},
    TableEntry{erc20_eth_tvk2, &def_1745_},
    TableEntry{erc20_eth_rfr2, &def_1746_},
    TableEntry{erc20_eth_ymen2, &def_1747_},
    TableEntry{erc20_eth_ethys2, &def_1748_},
    TableEntry{erc20_eth_rug2, &def_1749_},
    TableEntry{erc20_eth_uos2, &def_1750_},
    TableEntry{erc20_eth_mcx2, &def_1751_},
    TableEntry{erc20_eth_unos2, &def_1752_},
    TableEntry{erc20_eth_ethy2, &def_1753_},
    TableEntry{erc20_eth_fsd2, &def_1754_},
    TableEntry{erc20_eth_luna2, &def_1755_},
    TableEntry{erc20_eth_bzky2, &def_1756_},
    TableEntry{erc20_eth_rgt2, &def_1757_},
    TableEntry{erc20_eth_lqd2, &def_1758_},
    TableEntry{erc20_eth_dtube2, &def_1759_},
    TableEntry{erc20_eth_bondly2, &def_1760_},
    TableEntry{erc20_eth_tkp2, &def_1761_},
    TableEntry{erc20_eth_ong2, &def_1762_},
    TableEntry{erc20_eth_iut2, &def_1763_},
    TableEntry{erc20_eth_dets2, &def_1764_},
    TableEntry{erc20_eth_yfive2, &def_1765_},
    TableEntry{erc20_eth_amr2, &def_1766_},
    TableEntry{erc20_eth_c8, &def_1767_},
    TableEntry{erc20_eth_ampl2, &def_1768_},
    TableEntry{erc20_eth_elec2, &def_1769_},
    TableEntry{erc20_eth_cnd2, &def_1770_},
    TableEntry{erc20_eth_xrpc2, &def_1771_},
    TableEntry{erc20_eth_psi2, &def_1772_},
    TableEntry{erc20_eth_bst2, &def_1773_},
    TableEntry{erc20_eth_ppt2, &def_1774_},
    TableEntry{erc20_eth_renfil2, &def_1775_},
    TableEntry{erc20_eth_meme2, &def_1776_},
    TableEntry{erc20_eth_ftx2, &def_1777_},
    TableEntry{erc20_eth_zombie2, &def_1778_},
    TableEntry{erc20_eth_pan3, &def_1779_},
    TableEntry{erc20_eth_wdp2, &def_1780_},
    TableEntry{erc20_eth_yfr2, &def_1781_},
    TableEntry{erc20_eth_esh2, &def_1782_},
    TableEntry{erc20_eth_omc2, &def_1783_},
    TableEntry{erc20_eth_exnt2, &def_1784_},
    TableEntry{erc20_eth_ahf2, &def_1785_},
    TableEntry{erc20_eth_hyve2, &def_1786_},
    TableEntry{erc20_eth_pylon2, &def_1787_},
    TableEntry{erc20_eth_xpr2, &def_1788_},
    TableEntry{erc20_eth_yg2, &def_1789_},
    TableEntry{erc20_eth_daofi2, &def_1790_},
    TableEntry{erc20_eth_plu2, &def_1791_},
    TableEntry{erc20_eth_afdlt2, &def_1792_},
    TableEntry{erc20_eth_rzn2, &def_1793_},
    TableEntry{erc20_eth_zora2, &def_1794_},
    TableEntry{erc20_eth_onc2, &def_1795_},
    TableEntry{erc20_eth_use2, &def_1796_},
    TableEntry{erc20_eth_shr2, &def_1797_},
    TableEntry{erc20_eth_nmt2, &def_1798_},
    TableEntry{erc20_eth_fgp2, &def_1799_},
    TableEntry{erc20_eth_ysr2, &def_1800_},
    TableEntry{erc20_eth_tst2, &def_1801_},
    TableEntry{erc20_eth_kai2, &def_1802_},
    TableEntry{erc20_eth_crdt2, &def_1803_},
    TableEntry{erc20_eth_atri2, &def_1804_},
    TableEntry{erc20_eth_opct2, &def_1805_},
    TableEntry{erc20_eth_eurs2, &def_1806_},
    TableEntry{erc20_eth_ags2, &def_1807_},
    TableEntry{erc20_eth_beast2, &def_1808_},
    TableEntry{erc20_eth_uwl2, &def_1809_},
    TableEntry{erc20_eth_fnt2, &def_1810_},
    TableEntry{erc20_eth_utk2, &def_1811_},
    TableEntry{erc20_eth_yld2, &def_1812_},
    TableEntry{erc20_eth_hue2, &def_1813_},
    TableEntry{erc20_eth_ten3, &def_1814_},
    TableEntry{erc20_eth_trusd2, &def_1815_},
    TableEntry{erc20_eth_hbt2, &def_1816_},
    TableEntry{erc20_eth_knc2, &def_1817_},
    TableEntry{erc20_eth_mexp2, &def_1818_},
    TableEntry{erc20_eth_dexe2, &def_1819_},
    TableEntry{erc20_eth_stpt2, &def_1820_},
    TableEntry{erc20_eth_htre2, &def_1821_},
    TableEntry{erc20_eth_wis2, &def_1822_},
    TableEntry{erc20_eth_vra2, &def_1823_},
    TableEntry{erc20_eth_mft2, &def_1824_},
    TableEntry{erc20_eth_husd2, &def_1825_},
    TableEntry{erc20_eth_izi2, &def_1826_},
    TableEntry{erc20_eth_ycurve2, &def_1827_},
    TableEntry{erc20_eth_cube2, &def_1828_},
    TableEntry{erc20_eth_steth3, &def_1829_},
    TableEntry{erc20_eth_karma2, &def_1830_},
    TableEntry{erc20_eth_trib2, &def_1831_},
    TableEntry{erc20_eth_onx2, &def_1832_},
    TableEntry{erc20_eth_zum2, &def_1833_},
    TableEntry{erc20_eth_rfr3, &def_1834_},
    TableEntry{erc20_eth_encore2, &def_1835_},
    TableEntry{erc20_eth_tmc2, &def_1836_},
    TableEntry{erc20_eth_rmpl2, &def_1837_},
    TableEntry{erc20_eth_box2, &def_1838_},
    TableEntry{erc20_eth_sdefi2, &def_1839_},
    TableEntry{erc20_eth_xcur2, &def_1840_},
    TableEntry{erc20_eth_ship2, &def_1841_},
    TableEntry{erc20_eth_pux2, &def_1842_},
    TableEntry{erc20_eth_inj2, &def_1843_},
    TableEntry{erc20_eth_musd2, &def_1844_},
    TableEntry{erc20_eth_plr2, &def_1845_},
    TableEntry{erc20_eth_dfgl2, &def_1846_},
    TableEntry{erc20_eth_zrx2, &def_1847_},
    TableEntry{erc20_eth_wcelo2, &def_1848_},
    TableEntry{erc20_eth_exrn2, &def_1849_},
    TableEntry{erc20_eth_play2, &def_1850_},
    TableEntry{erc20_eth_zks2, &def_1851_},
    TableEntry{erc20_eth_defo2, &def_1852_},
    TableEntry{erc20_eth_2key2, &def_1853_},
    TableEntry{erc20_eth_uop2, &def_1854_},
    TableEntry{erc20_eth_yieldx2, &def_1855_},
    TableEntry{erc20_eth_bsc3, &def_1856_},
    TableEntry{erc20_eth_at2, &def_1857_},
    TableEntry{erc20_eth_pasta2, &def_1858_},
    TableEntry{erc20_eth_prime2, &def_1859_},
    TableEntry{erc20_eth_zeon2, &def_1860_},
    TableEntry{erc20_eth_frm2, &def_1861_},
    TableEntry{erc20_eth_dock2, &def_1862_},
    TableEntry{erc20_eth_whole2, &def_1863_},
    TableEntry{erc20_eth_vgtg2, &def_1864_},
    TableEntry{erc20_eth_coin3, &def_1865_},
    TableEntry{erc20_eth_kfc2, &def_1866_},
    TableEntry{erc20_eth_katana2, &def_1867_},
    TableEntry{erc20_eth_lud2, &def_1868_},
    TableEntry{erc20_eth_julien2, &def_1869_},
    TableEntry{erc20_eth_rev2, &def_1870_},
    TableEntry{erc20_eth_aac2, &def_1871_},
    TableEntry{erc20_eth_day2, &def_1872_},
    TableEntry{erc20_eth_val2, &def_1873_},
    TableEntry{erc20_eth_esz2, &def_1874_},
    TableEntry{erc20_eth_rbase2, &def_1875_},
    TableEntry{erc20_eth_kmpl2, &def_1876_},
    TableEntry{erc20_eth_yfc2, &def_1877_},
    TableEntry{erc20_eth_aeth2, &def_1878_},
    TableEntry{erc20_eth_yffc2, &def_1879_},
    TableEntry{erc20_eth_ufr2, &def_1880_},
    TableEntry{erc20_eth_qkc2, &def_1881_},
    TableEntry{erc20_eth_surf3, &def_1882_},
    TableEntry{erc20_eth_brain2, &def_1883_},
    TableEntry{erc20_eth_pareto2, &def_1884_},
    TableEntry{erc20_eth_alis2, &def_1885_},
    TableEntry{erc20_eth_cnfi2, &def_1886_},
    TableEntry{erc20_eth_pgt2, &def_1887_},
    TableEntry{erc20_eth_usdx3, &def_1888_},
    TableEntry{erc20_eth_renbtc2, &def_1889_},
    TableEntry{erc20_eth_jt2, &def_1890_},
    TableEntry{erc20_eth_hydro2, &def_1891_},
    TableEntry{erc20_eth_yo2, &def_1892_},
    TableEntry{erc20_eth_woa2, &def_1893_},
    TableEntry{erc20_eth_pre2, &def_1894_},
    TableEntry{erc20_eth_mln2, &def_1895_},
    TableEntry{erc20_eth_yvs2, &def_1896_},
    TableEntry{erc20_eth_perl2, &def_1897_},
    TableEntry{erc20_eth_xbtc2, &def_1898_},
    TableEntry{erc20_eth_axis2, &def_1899_},
    TableEntry{erc20_eth_vya2, &def_1900_},
    TableEntry{erc20_eth_shroom2, &def_1901_},
    TableEntry{erc20_eth_7add2, &def_1902_},
    TableEntry{erc20_eth_cred2, &def_1903_},
    TableEntry{erc20_eth_dmg2, &def_1904_},
    TableEntry{erc20_eth_cap3, &def_1905_},
    TableEntry{erc20_eth_zipt2, &def_1906_},
    TableEntry{erc20_eth_wsta2, &def_1907_},
    TableEntry{erc20_eth_aria20, &def_1908_},
    TableEntry{erc20_eth_rugz2, &def_1909_},
    TableEntry{erc20_eth_dg2, &def_1910_},
    TableEntry{erc20_eth_dfio2, &def_1911_},
    TableEntry{erc20_eth_xed2, &def_1912_},
    TableEntry{erc20_eth_dgnn2, &def_1913_},
    TableEntry{erc20_eth_ysec2, &def_1914_},
    TableEntry{erc20_eth_olcf2, &def_1915_},
    TableEntry{erc20_eth_steak2, &def_1916_},
    TableEntry{erc20_eth_asko2, &def_1917_},
    TableEntry{erc20_eth_ethv3, &def_1918_},
    TableEntry{erc20_eth_hez2, &def_1919_},
    TableEntry{erc20_eth_yfa2, &def_1920_},
    TableEntry{erc20_eth_yfiig2, &def_1921_},
    TableEntry{erc20_eth_fnx2, &def_1922_},
    TableEntry{erc20_eth_metric2, &def_1923_},
    TableEntry{erc20_eth_quo2, &def_1924_},
    TableEntry{erc20_eth_ec2, &def_1925_},
    TableEntry{erc20_eth_view2, &def_1926_},
    TableEntry{erc20_eth_flixx2, &def_1927_},
    TableEntry{erc20_eth_sale2, &def_1928_},
    TableEntry{erc20_eth_zero2, &def_1929_},
    TableEntry{erc20_eth_yfbt2, &def_1930_},
    TableEntry{erc20_eth_fsxa2, &def_1931_},
    TableEntry{erc20_eth_1mt2, &def_1932_},
    TableEntry{erc20_eth_cow2, &def_1933_},
    TableEntry{erc20_eth_vtd2, &def_1934_},
    TableEntry{erc20_eth_eng2, &def_1935_},
    TableEntry{erc20_eth_pamp2, &def_1936_},
    TableEntry{erc20_eth_hedg2, &def_1937_},
    TableEntry{erc20_eth_stacy2, &def_1938_},
    TableEntry{erc20_eth_fwt2, &def_1939_},
    TableEntry{erc20_eth_bio2, &def_1940_},
    TableEntry{erc20_eth_ppdex2, &def_1941_},
    TableEntry{erc20_eth_dfx2, &def_1942_},
    TableEntry{erc20_eth_rly2, &def_1943_},
    TableEntry{erc20_eth_mlr2, &def_1944_},
    TableEntry{erc20_eth_sylo2, &def_1945_},
    TableEntry{erc20_eth_dmst2, &def_1946_},
    TableEntry{erc20_eth_unc2, &def_1947_},
    TableEntry{erc20_eth_fame3, &def_1948_},
    TableEntry{erc20_eth_power2, &def_1949_},
    TableEntry{erc20_eth_mkcy2, &def_1950_},
    TableEntry{erc20_eth_hxy2, &def_1951_},
    TableEntry{erc20_eth_evx2, &def_1952_},
    TableEntry{erc20_eth_chp2, &def_1953_},
    TableEntry{erc20_eth_vision2, &def_1954_},
    TableEntry{erc20_eth_snc2, &def_1955_},
    TableEntry{erc20_eth_mtl2, &def_1956_},
    TableEntry{erc20_eth_ugc2, &def_1957_},
    TableEntry{erc20_eth_war2, &def_1958_},
    TableEntry{erc20_eth_abs2, &def_1959_},
    TableEntry{erc20_eth_opm2, &def_1960_},
    TableEntry{erc20_eth_yfdai2, &def_1961_},
    TableEntry{erc20_eth_apix2, &def_1962_},
    TableEntry{erc20_eth_cgt2, &def_1963_},
    TableEntry{erc20_eth_mork2, &def_1964_},
    TableEntry{erc20_eth_xfoc2, &def_1965_},
    TableEntry{erc20_eth_yfarm2, &def_1966_},
    TableEntry{erc20_eth_csai2, &def_1967_},
    TableEntry{erc20_eth_cusdt2, &def_1968_},
    TableEntry{erc20_eth_giv2, &def_1969_},
    TableEntry{erc20_eth_frmx2, &def_1970_},
    TableEntry{erc20_eth_star2, &def_1971_},
    TableEntry{erc20_eth_ilk2, &def_1972_},
    TableEntry{erc20_eth_gup2, &def_1973_},
    TableEntry{erc20_eth_bwf2, &def_1974_},
    TableEntry{erc20_eth_dam2, &def_1975_},
    TableEntry{erc20_eth_cms2, &def_1976_},
    TableEntry{erc20_eth_front2, &def_1977_},
    TableEntry{erc20_eth_ind2, &def_1978_},
    TableEntry{erc20_eth_erc223, &def_1979_},
    TableEntry{erc20_eth_xamp2, &def_1980_},
    TableEntry{erc20_eth_fire3, &def_1981_},
    TableEntry{erc20_eth_frnk2, &def_1982_},
    TableEntry{erc20_eth_yld3, &def_1983_},
    TableEntry{erc20_eth_rcn2, &def_1984_},
    TableEntry{erc20_eth_boa2, &def_1985_},
    TableEntry{erc20_eth_rook2, &def_1986_},
    TableEntry{erc20_eth_defi5, &def_1987_},
    TableEntry{erc20_eth_ggtk2, &def_1988_},
    TableEntry{erc20_eth_eca2, &def_1989_},
    TableEntry{erc20_eth_dotx2, &def_1990_},
    TableEntry{erc20_eth_cpc2, &def_1991_},
    TableEntry{erc20_eth_prob2, &def_1992_},
    TableEntry{erc20_eth_befx2, &def_1993_},
    TableEntry{erc20_eth_ddim2, &def_1994_},
    TableEntry{erc20_eth_ess2, &def_1995_},
    TableEntry{erc20_eth_adai2, &def_1996_},
    TableEntry{erc20_eth_prom2, &def_1997_},
    TableEntry{erc20_eth_ixt2, &def_1998_},
    TableEntry{erc20_eth_rari2, &def_1999_},
    TableEntry{erc20_eth_noahark2, &def_2000_},
    TableEntry{erc20_eth_ctcn2, &def_2001_},
    TableEntry{erc20_eth_deve2, &def_2002_},
    TableEntry{erc20_eth_1wo2, &def_2003_},
    TableEntry{erc20_eth_sbtc4, &def_2004_},
    TableEntry{erc20_eth_reef2, &def_2005_},
    TableEntry{erc20_eth_lba2, &def_2006_},
    TableEntry{erc20_eth_snow2, &def_2007_},
    TableEntry{erc20_eth_cez2, &def_2008_},
    TableEntry{erc20_eth_metm2, &def_2009_},
    TableEntry{erc20_eth_yfms2, &def_2010_},
    TableEntry{erc20_eth_vidt2, &def_2011_},
    TableEntry{erc20_eth_amp2, &def_2012_},
    TableEntry{erc20_eth_orbs2, &def_2013_},
    TableEntry{erc20_eth_a2, &def_2014_},
    TableEntry{erc20_eth_nanj2, &def_2015_},
    TableEntry{erc20_eth_fl2, &def_2016_},
    TableEntry{erc20_eth_combo2, &def_2017_},
    TableEntry{erc20_eth_fsw2, &def_2018_},
    TableEntry{erc20_ethsepolia_theta2, &def_2019_},
    TableEntry{erc20_ethsepolia_ftm3, &def_2020_},
    TableEntry{erc20_ethsepolia_qnt3, &def_2021_},
    TableEntry{erc20_ethsepolia_uni2, &def_2022_},
    TableEntry{erc20_ethsepolia_mana2, &def_2023_},
    TableEntry{erc20_ethsepolia_snx2, &def_2024_},
    TableEntry{erc20_ethsepolia_mkr2, &def_2025_},
    TableEntry{erc20_ethsepolia_arb2, &def_2026_},
    TableEntry{erc20_ethsepolia_sand2, &def_2027_},
    TableEntry{erc20_ethsepolia_stkaave2, &def_2028_},
    TableEntry{erc20_ethsepolia_paxg3, &def_2029_},
    TableEntry{erc20_ethsepolia_ven2, &def_2030_},
    TableEntry{erc20_ethsepolia_inj3, &def_2031_},
    TableEntry{erc20_ethsepolia_frax3, &def_2032_},
    TableEntry{erc20_ethsepolia_matic3, &def_2033_},
    TableEntry{erc20_ethsepolia_usdt2, &def_2034_},
    TableEntry{erc20_ethsepolia_xaut3, &def_2035_},
    TableEntry{erc20_ethsepolia_ape3, &def_2036_},
    TableEntry{erc20_ethsepolia_usdp3, &def_2037_},
    TableEntry{erc20_ethsepolia_hex3, &def_2038_},
    TableEntry{erc20_ethsepolia_steth4, &def_2039_},
    TableEntry{erc20_ethsepolia_wbtc2, &def_2040_},
    TableEntry{erc20_ethsepolia_okb3, &def_2041_},
    TableEntry{erc20_ethsepolia_trx2, &def_2042_},
    TableEntry{erc20_ethsepolia_shib2, &def_2043_},
    TableEntry{erc20_ethsepolia_dawgs2, &def_2044_},
    TableEntry{erc20_ethsepolia_tdai2, &def_2045_},
    TableEntry{erc20_ethsepolia_bnb3, &def_2046_},
    TableEntry{erc20_ethsepolia_pepe2, &def_2047_},
    TableEntry{erc20_ethsepolia_cro2, &def_2048_},
    TableEntry{erc20_ethsepolia_reth2, &def_2049_},
    TableEntry{erc20_ethsepolia_link2, &def_2050_},
    TableEntry{erc20_ethsepolia_grt3, &def_2051_},
    TableEntry{erc20_ethsepolia_chz2, &def_2052_},
    TableEntry{erc20_ethsepolia_rndr3, &def_2053_},
    TableEntry{erc20_ethsepolia_tusd2, &def_2054_},
    TableEntry{erc20_ethsepolia_rpl3, &def_2055_},
    TableEntry{erc20_ethsepolia_busd2, &def_2056_},
    TableEntry{erc20_ethsepolia_tusdc2, &def_2057_},
    TableEntry{erc20_ethsepolia_usdd2, &def_2058_},
    TableEntry{erc20_ethsepolia_xaut4, &def_2059_},
    TableEntry{erc20_ethsepolia_dawgs3, &def_2060_},
    TableEntry{Nmc, &def_2061_},
    TableEntry{Tnnmc, &def_2062_},
    TableEntry{Tn4btc, &def_2063_},
    TableEntry{Zerog, &def_2064_},
    TableEntry{Zerog_galileo, &def_2065_},
};
} // namespace

auto DefinitionTable() noexcept -> std::span<const TableEntry>
{
    return table_;
}
} // namespace kessal::display::internal
