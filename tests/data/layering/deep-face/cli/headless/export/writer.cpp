#include <app/face/widgets/view.h>
