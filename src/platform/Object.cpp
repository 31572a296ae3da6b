/*
 * Numbers each new Object's anchor from 1 and marks it dead on destruction.
 */
#include "platform/Object.h"

namespace platform {
namespace {
std::uint64_t nextObjectId = 1;
}

Object::Object() : anchor_(std::make_shared<Anchor>()) { anchor_->id = nextObjectId++; }

Object::~Object() { anchor_->alive = false; }

}  // namespace platform
