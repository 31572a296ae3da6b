#include "combat/Soldier.h"
