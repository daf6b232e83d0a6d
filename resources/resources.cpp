// Built-in resources.
namespace q2k {}
