#include "app/face/language.h"
