/*
 * Picks a fixed text by error number and fills in the numbers that the text names. Both numbers
 * are turned into text before the switch, whether or not the chosen case uses them, so a caller
 * can leave out those that its error does not name.
 */
#include "forms/definition_error.h"

namespace forms {

std::string DefinitionErrorText(int number, std::int64_t first, std::int64_t second) {
  const std::string a = std::to_string(first);
  const std::string b = std::to_string(second);
  switch (number) {
    case 1:
      return "Error 1: Invalid value of " + a + " in Create_Fields with a MaxInputFields of " + b;
    case 2:
      // Here the order of the arguments matters: the available amount comes first, the required
      // one second.
      return "Error 2 : Insufficient Memory on Heap. Available " + a + ". Required " + b;
    case 3:
      return "Error 3 : Field operation not allowed before before Create_Fields";
    case 4:
      // Texts with a single number take it from the first argument and ignore the second.
      return "Error 4 : Field ID: " + a + " out of range";
    case 5:
      return "Error 5 : cannot change fields, invalid target field ID: " + a;
    case 6:
      return "Error 6 : Invalid X or Y value defined in Add_Field ID: " + a;
    case 7:
      return "Error 7 : Cannot Add_message before calling Add_Field";
    case 8:
      return "Error 8 : Cannot Add_Message, invalid Field ID: " + a;
    case 9:
      return "Error 9 : Invalid X or Y coordinate defined in Add_Message ID: " + a;
    case 10:
      return "Error 10 : Cannot Dispose_fields, no fields exist";
    case 11:
      return "Error 11 : Cannot Create_Fields - fields already created, reset with Dispose_fields";
    case 12:
      return "Error 12 : Use Create_Tables before Activate_Table";
    case 13:
      return "Error 13 : Cannot Activate_Table - Table outside range";
    case 14:
      return "Error 14 : call Create_Tables or Create_Fields first";
    default:
      return "Aborting";
  }
}

}  // namespace forms
