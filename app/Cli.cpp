// The game executable's command line.
namespace app {}
