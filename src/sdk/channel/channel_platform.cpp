/*
 * Carries out Oppo's start-up duty as one plugin call whose bool answer is ignored, so a skipped
 * call is not repeated here.
 */
#include "sdk/channel/channel_platform.h"

#include "sdk/channel/other_sdk_call.h"

void Oppo::VerifiedInfo() { CallOtherSDKMethod("Oppo.VerifiedInfo", "OppoGameCenter", "DoGetVerifiedInfo"); }
