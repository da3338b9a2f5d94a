/*
 * Registers the bloom settings component by name as a Behaviour.
 */
#include "ui/ot_bloom_component.h"

OT_REGISTER_CLASS(Oltra::ImageEffect::OTBloomComponent, "OTBloomComponent", "Behaviour");
