#pragma once
// Marks one page of the level-select pager's content (each direct child of the content is a
// page); it carries no data.
#include "engine/object/component.h"

class MZPageItem : public engine::Behaviour {};
