/*
 * Builds the program's built-in English user-interface texts as one list, where a text's position
 * in the list is its number. The trailing comments number the entries from 0 to 393, so the list
 * holds 394 texts. Some entries contain %1, %2 or %3 markers, such as 276 and 293. Others begin or
 * end with a space or are only punctuation, such as 43 "Page ", 44 " / ", 54, 55 and 56, so they
 * read as pieces of a longer sentence. The same wording appears at several numbers, such as "OK"
 * at 28, 36, 50, 114, 187 and 314, and each number is a slot of its own.
 */
#include "core/lang/DefaultTexts.h"

// The English texts built into the program, in catalog order. A language file replaces
// them entry by entry; the numbering is what every language file relies on.
const QStringList &defaultTexts()
{
    // A function-local static is built once, on the first call; C++11 makes that first
    // construction thread-safe. Later calls reuse the same list and do not build it again. Because
    // the position is the number, removing, reordering or inserting an entry anywhere but after
    // 393 shifts every later text to a new number. Any language file written for the old numbering
    // would then put its translations on the wrong texts. Duplicate wordings and the single-space
    // entries 22 to 24 still occupy their numbers, so merging or dropping them also shifts
    // everything after them. The "// Bulk editing" line inside the braces is only a comment and
    // adds no entry.
    static const QStringList texts = {
        QStringLiteral("Begin"),                                                                               // 0
        QStringLiteral("Step 1"),                                                                              // 1
        QStringLiteral("Step 2"),                                                                              // 2
        QStringLiteral("Step 3"),                                                                              // 3
        QStringLiteral("Step 4"),                                                                              // 4
        QStringLiteral("Step 5"),                                                                              // 5
        QStringLiteral("Step 6"),                                                                              // 6
        QStringLiteral("Step 7"),                                                                              // 7
        QStringLiteral("Step 8"),                                                                              // 8
        QStringLiteral("None Configuration Opened "),                                                          // 9
        QStringLiteral("Use Step1 to open or create new configuration"),                                       // 10
        QStringLiteral("Opened Configuration of the Converter : "),                                            // 11
        QStringLiteral("Information"),                                                                         // 12
        QStringLiteral("Options"),                                                                             // 13
        QStringLiteral("Close Configurator"),                                                                  // 14
        QStringLiteral("New Configuration"),                                                                   // 15
        QStringLiteral("Open Configuration"),                                                                  // 16
        QStringLiteral("Update Device"),                                                                       // 17
        QStringLiteral("Error! Project not Valid"),                                                            // 18
        QStringLiteral("New Version Available. Click Here for more Details"),                                  // 19
        QStringLiteral("Set Communication"),                                                                   // 20
        QStringLiteral("SNMP Manager"),                                                                        // 21
        QStringLiteral(" "),                                                                                   // 22
        QStringLiteral(" "),                                                                                   // 23
        QStringLiteral(" "),                                                                                   // 24
        QStringLiteral("Create New Configuration"),                                                            // 25
        QStringLiteral("Create New Configuration"),                                                            // 26
        QStringLiteral("Name of the new Configuration"),                                                       // 27
        QStringLiteral("OK"),                                                                                  // 28
        QStringLiteral("Cancel"),                                                                              // 29
        QStringLiteral("Error! Name project is not valid"),                                                    // 30
        QStringLiteral("Error! Name project is not valid because directory already exists"),                   // 31
        QStringLiteral("Error! Name Project is not valid"),                                                    // 32
        QStringLiteral("Open Configuration"),                                                                  // 33
        QStringLiteral("Open an Existing Configuration"),                                                      // 34
        QStringLiteral("List of Avaliable Configurations"),                                                    // 35
        QStringLiteral("OK"),                                                                                  // 36
        QStringLiteral("Cancel"),                                                                              // 37
        QStringLiteral("Software Options"),                                                                    // 38
        QStringLiteral("Software Options"),                                                                    // 39
        QStringLiteral("Language"),                                                                            // 40
        QStringLiteral("Connection Options"),                                                                  // 41
        QStringLiteral("Selected Language : "),                                                                // 42
        QStringLiteral("Page "),                                                                               // 43
        QStringLiteral(" / "),                                                                                 // 44
        QStringLiteral("Previous"),                                                                            // 45
        QStringLiteral("Next"),                                                                                // 46
        QStringLiteral("Enable Internet Connection"),                                                          // 47
        QStringLiteral("Check Software Update at Start of Program"),                                           // 48
        QStringLiteral("Check Available Update"),                                                              // 49
        QStringLiteral("OK"),                                                                                  // 50
        QStringLiteral("Cancel"),                                                                              // 51
        QStringLiteral("New Version Available. Click Here for more Details"),                                  // 52
        QStringLiteral("No Update Available"),                                                                 // 53
        QStringLiteral("Do you want to change the Language from "),                                            // 54
        QStringLiteral(" to "),                                                                                // 55
        QStringLiteral("?"),                                                                                   // 56
        QStringLiteral("Update Firmware from Etherner (UDP)"),                                                 // 57
        QStringLiteral("Insert the IP Address of "),                                                           // 58
        QStringLiteral("Check the Connection the device"),                                                     // 59
        QStringLiteral("Ping"),                                                                                // 60
        QStringLiteral("Cancel"),                                                                              // 61
        QStringLiteral("Next"),                                                                                // 62
        QStringLiteral("Update Device Options"),                                                               // 63
        QStringLiteral("Firmware"),                                                                            // 64
        QStringLiteral("Read Firmware when finish"),                                                           // 65
        QStringLiteral("Configuration"),                                                                       // 66
        QStringLiteral("Read Configuration when finish"),                                                      // 67
        QStringLiteral("Execute update firmware"),                                                             // 68
        QStringLiteral("Device Found!"),                                                                       // 69
        QStringLiteral("Device Not Found!"),                                                                   // 70
        QStringLiteral("Error!!! Check the Ip Address"),                                                       // 71
        QStringLiteral("Device not found in network"),                                                         // 72
        QStringLiteral("Update Device by Serial"),                                                             // 73
        QStringLiteral("Update Device Using the Serial Port"),                                                 // 74
        QStringLiteral("Follow these steps to update from RS232:"),                                            // 75
        QStringLiteral("1 - Turn OFF the Device"),                                                             // 76
        QStringLiteral("2 - Use the Dip-Switch to set the Boot Mode"),                                         // 77
        QStringLiteral("3 - Select the COM Port for the Update"),                                              // 78
        QStringLiteral("4 - Turn ON the Device"),                                                              // 79
        QStringLiteral("Update COM Ports List"),                                                               // 80
        QStringLiteral("Update Device Options"),                                                               // 81
        QStringLiteral("Firmware"),                                                                            // 82
        QStringLiteral("Read Firmware After Write"),                                                           // 83
        QStringLiteral("Configuration"),                                                                       // 84
        QStringLiteral("Read Configuration After Write"),                                                      // 85
        QStringLiteral("Cancel"),                                                                              // 86
        QStringLiteral("Next"),                                                                                // 87
        QStringLiteral("Execute Update Firmware"),                                                             // 88
        QStringLiteral("Error! Select the COM port to use for the Update"),                                    // 89
        QStringLiteral("Insert here the name of new configuration"),                                           // 90
        QStringLiteral("Select from this list the configuration to open"),                                     // 91
        QStringLiteral("Insert Here the First Byte of the Actual IP Address of the Device"),                   // 92
        QStringLiteral("Insert Here the Second Byte of the Actual IP Address of the Device"),                  // 93
        QStringLiteral("Insert Here the Third Byte of the Actual IP Address of the Device"),                   // 94
        QStringLiteral("Insert Here the Fourth Byte of the Actual IP Address of the Device"),                  // 95
        QStringLiteral("Checks for the Device with the Ping Command"),                                         // 96
        QStringLiteral("Abort the Update Operation"),                                                          // 97
        QStringLiteral("Continue with Update Operation"),                                                      // 98
        QStringLiteral("Enable Update of the Firmware in Device"),                                             // 99
        QStringLiteral("Enable Read Back the Firmware for Check Errors"),                                      // 100
        QStringLiteral("Enable Update of the Configuration in Device"),                                        // 101
        QStringLiteral("Enable Read Back the Configuration for Check Errors"),                                 // 102
        QStringLiteral("Start the Operation of Update"),                                                       // 103
        QStringLiteral("Software Settings"),                                                                   // 104
        QStringLiteral("Jump into next field in the tables by pressing the Enter Key"),                        // 105
        QStringLiteral("Enable Auto Size of Table Columns by Double Click"),                                   // 106
        QStringLiteral("Create a new configuration for the device"),                                           // 107
        QStringLiteral("Open an exists configuration"),                                                        // 108
        QStringLiteral("Set the main parameters of Protocols"),                                                // 109
        QStringLiteral("Set rules for the SNMP Manager Protocol"),                                             // 110
        QStringLiteral("Update the actual Firmware and/or Configuration in the device"),                       // 111
        QStringLiteral("Set Communication"),                                                                   // 112
        QStringLiteral("Set Communication Setting"),                                                           // 113
        QStringLiteral("OK"),                                                                                  // 114
        QStringLiteral("Cancel"),                                                                              // 115
        QStringLiteral(" SNMP Manager "),                                                                      // 116
        QStringLiteral("IP ADDRESS"),                                                                          // 117
        QStringLiteral("SUBNET Mask"),                                                                         // 118
        QStringLiteral("GATEWAY"),                                                                             // 119
        QStringLiteral("SNMP Name of Station"),                                                                // 120
        QStringLiteral(" Modbus TCP Slave "),                                                                  // 121
        QStringLiteral("IP ADDRESS"),                                                                          // 122
        QStringLiteral("SUBNET Mask"),                                                                         // 123
        QStringLiteral("GATEWAY"),                                                                             // 124
        QStringLiteral("Port"),                                                                                // 125
        QStringLiteral("Collapse"),                                                                            // 126
        QStringLiteral("Expand"),                                                                              // 127
        QStringLiteral("Insert here the first byte of IP Address for SNMP Manager Connection"),                // 128
        QStringLiteral("Insert here the second byte of IP Address for SNMP Manager Connection"),               // 129
        QStringLiteral("Insert here the third byte of IP Address for SNMP Manager Connection"),                // 130
        QStringLiteral("Insert here the fourth byte of IP Address for SNMP Manager Connection"),               // 131
        QStringLiteral("Insert here the first byte of SubNet Mask for SNMP Manager Connection"),               // 132
        QStringLiteral("Insert here the second byte of SubNet Mask for SNMP Manager Connection"),              // 133
        QStringLiteral("Insert here the third byte of SubNet Mask for SNMP Manager Connection"),               // 134
        QStringLiteral("Insert here the fourth byte of SubNet Mask for SNMP Manager Connection"),              // 135
        QStringLiteral("Enable/disable the Default Gateway for SNMP Manager Connection"),                      // 136
        QStringLiteral("Insert here the first byte of Default Gateway for SNMP Manager Connection"),           // 137
        QStringLiteral("Insert here the second byte of Default Gateway for SNMP Manager Connection"),          // 138
        QStringLiteral("Insert here the third byte of Default Gateway for SNMP Manager Connection"),           // 139
        QStringLiteral("Insert here the fourth byte of Default Gateway for SNMP Manager Connection"),          // 140
        QStringLiteral("Insert here the Name of the SNMP Station"),                                            // 141
        QStringLiteral("Insert here the first byte of IP Address for Modbus TCP Connection"),                  // 142
        QStringLiteral("Insert here the second byte of IP Address for Modbus TCP Connection"),                 // 143
        QStringLiteral("Insert here the third byte of IP Address for Modbus TCP Connection"),                  // 144
        QStringLiteral("Insert here the fourth byte of IP Address for Modbus TCP Connection"),                 // 145
        QStringLiteral("Insert here the first byte of SubNet Mask for Modbus TCP Connection"),                 // 146
        QStringLiteral("Insert here the second byte of SubNet Mask for Modbus TCP Connection"),                // 147
        QStringLiteral("Insert here the third byte of SubNet Mask for Modbus TCP Connection"),                 // 148
        QStringLiteral("Insert here the fourth byte of SubNet Mask for Modbus TCP Connection"),                // 149
        QStringLiteral("Enable/disable the Default Gateway for Modbus TCP Connection"),                        // 150
        QStringLiteral("Insert here the first byte of Default Gateway for Modbus TCP Connection"),             // 151
        QStringLiteral("Insert here the second byte of Default Gateway for Modbus TCP Connection"),            // 152
        QStringLiteral("Insert here the third byte of Default Gateway for Modbus TCP Connection"),             // 153
        QStringLiteral("Insert here the fourth byte of Default Gateway for Modbus TCP Connection"),            // 154
        QStringLiteral("Insert the communication Port to use with the Modbus TCP protocol (defaul = 502)"),    // 155
        QStringLiteral("Error SNMP Manager!! IP Address 1 must be between 0 and 255"),                         // 156
        QStringLiteral("Error SNMP Manager!! IP Address 2 must be between 0 and 255"),                         // 157
        QStringLiteral("Error SNMP Manager!! IP Address 3 must be between 0 and 255"),                         // 158
        QStringLiteral("Error SNMP Manager!! IP Address 4 must be between 0 and 255"),                         // 159
        QStringLiteral("Error SNMP Manager!! SUBNET Mask 1 must be between 0 and 255"),                        // 160
        QStringLiteral("Error SNMP Manager!! SUBNET Mask 2 must be between 0 and 255"),                        // 161
        QStringLiteral("Error SNMP Manager!! SUBNET Mask 3 must be between 0 and 255"),                        // 162
        QStringLiteral("Error SNMP Manager!! SUBNET Mask 4 must be between 0 and 255"),                        // 163
        QStringLiteral("Error SNMP Manager!! GATEWAY IP 1 must be between 0 and 255"),                         // 164
        QStringLiteral("Error SNMP Manager!! GATEWAY IP 2 must be between 0 and 255"),                         // 165
        QStringLiteral("Error SNMP Manager!! GATEWAY IP 3 must be between 0 and 255"),                         // 166
        QStringLiteral("Error SNMP Manager!! GATEWAY IP 4 must be between 0 and 255"),                         // 167
        QStringLiteral("Error Modbus TCP Slave!! IP Address 1 must be between 0 and 255"),                     // 168
        QStringLiteral("Error Modbus TCP Slave!! IP Address 2 must be between 0 and 255"),                     // 169
        QStringLiteral("Error Modbus TCP Slave!! IP Address 3 must be between 0 and 255"),                     // 170
        QStringLiteral("Error Modbus TCP Slave!! IP Address 4 must be between 0 and 255"),                     // 171
        QStringLiteral("Error Modbus TCP Slave!! SUBNET Mask 1 must be between 0 and 255"),                    // 172
        QStringLiteral("Error Modbus TCP Slave!! SUBNET Mask 2 must be between 0 and 255"),                    // 173
        QStringLiteral("Error Modbus TCP Slave!! SUBNET Mask 3 must be between 0 and 255"),                    // 174
        QStringLiteral("Error Modbus TCP Slave!! SUBNET Mask 4 must be between 0 and 255"),                    // 175
        QStringLiteral("Error Modbus TCP Slave!! GATEWAY IP 1 must be between 0 and 255"),                     // 176
        QStringLiteral("Error Modbus TCP Slave!! GATEWAY IP 2 must be between 0 and 255"),                     // 177
        QStringLiteral("Error Modbus TCP Slave!! GATEWAY IP 3 must be between 0 and 255"),                     // 178
        QStringLiteral("Error Modbus TCP Slave!! GATEWAY IP 4 must be between 0 and 255"),                     // 179
        QStringLiteral("Error Modbus TCP Slave!! Port must be between 0 and 65535, and different from 10000"), // 180
        QStringLiteral("Do you want to exit without saving changes?"),                                         // 181
        QStringLiteral("Row Already used. Do you want to overwrite the values?"),                              // 182
        QStringLiteral("Error in the Copy values!!! Copy a valid row before Paste it"),                        // 183
        QStringLiteral("Error!!! Copy a valid row before Paste it"),                                           // 184
        QStringLiteral("Set SNMP Manager Access"),                                                             // 185
        QStringLiteral("Set SNMP Manager Access"),                                                             // 186
        QStringLiteral("OK"),                                                                                  // 187
        QStringLiteral("Cancel"),                                                                              // 188
        QStringLiteral("Delete Row"),                                                                          // 189
        QStringLiteral("Insert Row"),                                                                          // 190
        QStringLiteral("Copy Row"),                                                                            // 191
        QStringLiteral("Paste Row"),                                                                           // 192
        QStringLiteral("N"),                                                                                   // 193
        QStringLiteral("Enable"),                                                                              // 194
        QStringLiteral("IP Address"),                                                                          // 195
        QStringLiteral("Version"),                                                                             // 196
        QStringLiteral("Community Name"),                                                                      // 197
        QStringLiteral("OID"),                                                                                 // 198
        QStringLiteral("Type"),                                                                                // 199
        QStringLiteral("Mode"),                                                                                // 200
        QStringLiteral("OnChange"),                                                                            // 201
        QStringLiteral("OnCMD"),                                                                               // 202
        QStringLiteral("OnTimer"),                                                                             // 203
        QStringLiteral("Time"),                                                                                // 204
        QStringLiteral("Position"),                                                                            // 205
        QStringLiteral("Num Bytes"),                                                                           // 206
        QStringLiteral("Mnemonic"),                                                                            // 207
        QStringLiteral("Enable or Disable the Rule for the SNMP Manager"),                                     // 208
        QStringLiteral("IP Address of SNMP device where to send the request"),                                 // 209
        QStringLiteral("Select the Version od SNMP in use"),                                                   // 210
        QStringLiteral("Community Name"),                                                                      // 211
        QStringLiteral("Object Identifier"),                                                                   // 212
        QStringLiteral("Type of data of request"),                                                             // 213
        QStringLiteral("Type of request to be done"),                                                          // 214
        QStringLiteral("Enable the Request When a Byte Change Value"),                                         // 215
        QStringLiteral("Enable the Request When Write the Modbus Register Linked"),                            // 216
        QStringLiteral("Enable the Request on Timer"),                                                         // 217
        QStringLiteral("Time in Milliseconds to Wait Between Two Request"),                                    // 218
        QStringLiteral("Position Where to Read/Write the Data"),                                               // 219
        QStringLiteral("Number of Byte in the Request SNMP"),                                                  // 220
        QStringLiteral("Description of the SNMP Request"),                                                     // 221
        QStringLiteral("Error row "),                                                                          // 222
        QStringLiteral("!! IP Address must be a valid TCP IP Address (Ex. 192.168.1.125)"),                    // 223
        QStringLiteral("!! OID string is too much length"),                                                    // 224
        QStringLiteral("!! OID string can contains only number and \".\""),                                    // 225
        QStringLiteral("!! OID string cannot start with a \".\""),                                             // 226
        QStringLiteral("!! OID string cannot finish with a \".\""),                                            // 227
        QStringLiteral("!! OID string cannot contains two or more consecutive \".\""),                         // 228
        QStringLiteral("!! OID string cannot contains number major of 65535 between two \".\""),               // 229
        QStringLiteral("!! Time must be between 1 and 100000000 ms"),                                          // 230
        QStringLiteral("!! Number bytes must be between 0 and 1024"),                                          // 231
        QStringLiteral("Are you sure to delete the Row number "),                                              // 232
        QStringLiteral("Confirm and Save the current configuration of SNMP Manager Request"),                  // 233
        QStringLiteral("Exit and Discard the current configuration"),                                          // 234
        QStringLiteral("Cancel the selected row"),                                                             // 235
        QStringLiteral("Insert a new row"),                                                                    // 236
        QStringLiteral("Copy all the fields of the selected row"),                                             // 237
        QStringLiteral("Paste the fields in the selected row"),                                                // 238
        QStringLiteral(" Modbus Slave "),                                                                      // 239
        QStringLiteral("Serial"),                                                                              // 240
        QStringLiteral("Baudrate"),                                                                            // 241
        QStringLiteral("Parity"),                                                                              // 242
        QStringLiteral("ID Device"),                                                                           // 243
        QStringLiteral("Select the Serial to use with Modbus"),                                                // 244
        QStringLiteral("Select the Baudrate of Serial"),                                                       // 245
        QStringLiteral("Select the Parity of Serial"),                                                         // 246
        QStringLiteral("Insert here the ID of Modbus Slave"),                                                  // 247
        QStringLiteral("Error Modbus Slave!! ID Device must be between 1 and 247"),                            // 248
        QStringLiteral("Confirm Configuration"),                                                               // 249
        QStringLiteral("Exit Without Save the Configuration"),                                                 // 250
        QStringLiteral(" PROFIBUS Slave "),                                                                    // 251
        QStringLiteral("ID Device"),                                                                           // 252
        QStringLiteral("Baudrate"),                                                                            // 253
        QStringLiteral("Number Byte IN"),                                                                      // 254
        QStringLiteral("Number Byte Out"),                                                                     // 255
        QStringLiteral("Insert here the ID of the PROFIBUS (1..125)"),                                         // 256
        QStringLiteral("Select the Baudrate of PROFIBUS"),                                                     // 257
        QStringLiteral("Insert here the Number bytes in Input (0..244)"),                                      // 258
        QStringLiteral("Insert here the Number bytes in Output (0..244)"),                                     // 259
        QStringLiteral("Error PROFIBUS Slave!! ID Device must be between 1 and 125"),                          // 260
        QStringLiteral("Error PROFIBUS Slave!! Number Byte Input must be between 0 and 244"),                  // 261
        QStringLiteral("Error PROFIBUS Slave!! Number Byte Output must be between 0 and 244"),                 // 262
        QStringLiteral("!! Number bytes must be between 0 and 244"),                                           // 263
        QStringLiteral("!! Position must be between 0 and "),                                                  // 264
        QStringLiteral("PROFIBUS GSD"),                                                                        // 265
        QStringLiteral("Create the GSD File for the current configuration"),                                   // 266
        QStringLiteral("File already exists! Do you want to overwrite the file?"),                             // 267
        QStringLiteral("Error! Please set the Set Communication Parameter before to create the GSD file"),     // 268
        QStringLiteral("Convertion"),                                                                          // 269
        QStringLiteral("Enable the data conversion"),                                                          // 270
        QStringLiteral("!! Convertion not selected"),                                                          // 271
        QStringLiteral("!! If Mode equal to Get, OnTimer must be selected"),                                   // 272
        QStringLiteral("Byte Map"),                                                                            // 273
        QStringLiteral("Show the PROFIBUS bytes each rule uses and the mapping faults (F9)"),                  // 274
        QStringLiteral("PROFIBUS byte map"),                                                                   // 275
        QStringLiteral("Data to the PROFIBUS master (Get, Trap): %1 bytes"),                                   // 276
        QStringLiteral("Data from the PROFIBUS master (Set): %1 bytes"),                                       // 277
        QStringLiteral("Error"),                                                                               // 278
        QStringLiteral("Warning"),                                                                             // 279
        QStringLiteral("Note"),                                                                                // 280
        QStringLiteral("the rule reaches past the last byte of its data area"),                                // 281
        QStringLiteral("rules that send data to the master write the same bytes"),                             // 282
        QStringLiteral("rules that take data from the master read the same bytes"),                            // 283
        QStringLiteral("the rule has no data bytes (Num Bytes 0)"),                                            // 284
        QStringLiteral("rules with the same agent address, OID and mode"),                                     // 285
        QStringLiteral("an Int rule of more than 4 bytes, wider than an SNMP integer"),                        // 286
        QStringLiteral("no rule uses these bytes"),                                                            // 287
        QStringLiteral("rows %1"),                                                                             // 288
        QStringLiteral("bytes %1 to the master"),                                                              // 289
        QStringLiteral("bytes %1 from the master"),                                                            // 290
        QStringLiteral("Byte map: %1 errors, %2 warnings"),                                                    // 291
        QStringLiteral("Byte %1"),                                                                             // 292
        QStringLiteral("Row %1: %2, agent %3, OID %4"),                                                        // 293
        QStringLiteral("The SNMP table has mapping errors the device would run with:"),                        // 294
        QStringLiteral("Do you want to build the image anyway?"),                                              // 295
        QStringLiteral("With these byte counts some SNMP rules reach past the end of their data area; correct them in "
                       "the SNMP Manager table:"),                                                  // 296
        QStringLiteral("Test Rows"),                                                                // 297
        QStringLiteral("Ask the agents of the selected rows for their values now (F5)"),            // 298
        QStringLiteral("Test of the SNMP rules"),                                                   // 299
        QStringLiteral("Row"),                                                                      // 300
        QStringLiteral("Agent"),                                                                    // 301
        QStringLiteral("OID"),                                                                      // 302
        QStringLiteral("SNMP type"),                                                                // 303
        QStringLiteral("Value"),                                                                    // 304
        QStringLiteral("Time (ms)"),                                                                // 305
        QStringLiteral("Result"),                                                                   // 306
        QStringLiteral("Findings"),                                                                 // 307
        QStringLiteral("Cancel"),                                                                   // 308
        QStringLiteral("Close"),                                                                    // 309
        QStringLiteral("Set Value"),                                                                // 310
        QStringLiteral("%1 of %2 rules tested"),                                                    // 311
        QStringLiteral("Send a SET to agent %1 for OID %2 with the value %3?"),                     // 312
        QStringLiteral("Only a Set rule can write a value: select one row of Mode Set"),            // 313
        QStringLiteral("OK"),                                                                       // 314
        QStringLiteral("No answer within the timeout: agent down, port closed or wrong community"), // 315
        QStringLiteral("The agent has no such object"),                                             // 316
        QStringLiteral("The agent has the object, but not this instance"),                          // 317
        QStringLiteral("The agent refused the community (authorization error)"),                    // 318
        QStringLiteral("The agent does not let this object be written"),                            // 319
        QStringLiteral("The agent did not accept the value"),                                       // 320
        QStringLiteral("The agent answered with an error: "),                                       // 321
        QStringLiteral("The rule cannot be sent, check its "),                                      // 322
        QStringLiteral("Version 3: not testable from here"),                                        // 323
        QStringLiteral("Not tested: cancelled"),                                                    // 324
        QStringLiteral("The agent's type does not match the rule's Type"),                          // 325
        QStringLiteral("The text is longer than Num Bytes"),                                        // 326
        QStringLiteral("The number needs more bytes than Num Bytes"),                               // 327
        QStringLiteral("MIB file not read: "),                                                      // 328
        QStringLiteral("Select the rows to test, each with an IP Address"),                         // 329
        QStringLiteral("The name of the open configuration cannot be stored in the settings; it will not be "
                       "reopened at the next start"), // 330
        QStringLiteral("This configuration folder cannot be opened: its name is not valid UTF-8. Rename the "
                       "folder in PROJECTS"),                                                                 // 331
        QStringLiteral("Commissioning Report"),                                                               // 332
        QStringLiteral("Save a commissioning report of the open configuration as PDF or HTML"),               // 333
        QStringLiteral("PDF document (*.pdf);;HTML document (*.html)"),                                       // 334
        QStringLiteral("Date"),                                                                               // 335
        QStringLiteral("Communication Parameters"),                                                           // 336
        QStringLiteral("SNMP Access Table"),                                                                  // 337
        QStringLiteral("OID Name"),                                                                           // 338
        QStringLiteral("PROFIBUS Byte Map"),                                                                  // 339
        QStringLiteral("input of the master (sent by the device)"),                                           // 340
        QStringLiteral("output of the master (received by the device)"),                                      // 341
        QStringLiteral("Area"),                                                                               // 342
        QStringLiteral("Offset"),                                                                             // 343
        QStringLiteral("Length"),                                                                             // 344
        QStringLiteral("Rule"),                                                                               // 345
        QStringLiteral("Findings"),                                                                           // 346
        QStringLiteral("No findings"),                                                                        // 347
        QStringLiteral("GSD Modules"),                                                                        // 348
        QStringLiteral("Configuration Image"),                                                                // 349
        QStringLiteral("Size in bytes"),                                                                      // 350
        QStringLiteral("Checksum"),                                                                           // 351
        QStringLiteral("Duplicate"),                                                                          // 352
        QStringLiteral("Rename"),                                                                             // 353
        QStringLiteral("Remove"),                                                                             // 354
        QStringLiteral("Name of the copy"),                                                                   // 355
        QStringLiteral("New name of the configuration"),                                                      // 356
        QStringLiteral("Move the configuration %1 to the folder PROJECTS/.trash?"),                           // 357
        QStringLiteral("The update tool TCP_40213_Update.exe is missing. It belongs in the program folder:"), // 358
        QStringLiteral("The device firmware sim40213.sim is missing. It belongs in the MASTER folder:"),      // 359
        QStringLiteral("The update tool is a Windows program, and Wine runs it on this system. Install Wine (the "
                       "Debian package \"wine\") and start the update again."), // 360
        QStringLiteral("The table is saved only down to the first row without an IP Address (row %1). Row %2 "
                       "still holds data and will not be saved, nor will any row below it. Do you want to save "
                       "without them?"),                                                             // 361
        QStringLiteral("!! OID string cannot be empty"),                                             // 362
        QStringLiteral("%1, line %2, column %3: %4"),                                                // 363
        QStringLiteral("a quoted value has no closing quote"),                                       // 364
        QStringLiteral("text follows the closing quote of a value"),                                 // 365
        QStringLiteral("more than %1 rows"),                                                         // 366
        QStringLiteral("%1 values where the header has %2"),                                         // 367
        QStringLiteral("unknown column \"%1\""),                                                     // 368
        QStringLiteral("the column \"%1\" is missing"),                                              // 369
        QStringLiteral("the column \"%1\" appears twice"),                                           // 370
        QStringLiteral("the file has no header line"),                                               // 371
        QStringLiteral("the text is not UTF-8; save the file as CSV UTF-8"),                         // 372
        QStringLiteral("\"%1\" is not a value of column %2"),                                        // 373
        QStringLiteral("the pasted rows reach past row %1"),                                         // 374
        QStringLiteral("the pasted values reach past the last column"),                              // 375
        QStringLiteral("Clipboard"),                                                                 // 376
        QStringLiteral("%1 rows written to %2"),                                                     // 377
        QStringLiteral("%1 rows read from %2"),                                                      // 378
        QStringLiteral("SNMP_Manager.xml was left unchanged; --force saves the table all the same"), // 379
        QStringLiteral("more than %1 values in one row"),                                            // 380
        // Bulk editing of the rule grid.
        QStringLiteral("Undo"),                                      // 381
        QStringLiteral("Redo"),                                      // 382
        QStringLiteral("Copy"),                                      // 383
        QStringLiteral("Paste"),                                     // 384
        QStringLiteral("Clear Cells"),                               // 385
        QStringLiteral("Fill Down"),                                 // 386
        QStringLiteral("Duplicate Rows with the Next Numbers"),      // 387
        QStringLiteral("Import CSV (replace the table)..."),         // 388
        QStringLiteral("Import CSV (append after the last row)..."), // 389
        QStringLiteral("Export CSV..."),                             // 390
        QStringLiteral("CSV files (*.csv)"),                         // 391
        QStringLiteral("There is no room for %1 more rows: the table holds at most 512 rules, and the rows at its end "
                       "are in use."),                                                                       // 392
        QStringLiteral("Rows already used: %1 (the first is row %2). Do you want to overwrite the values?"), // 393
    };
    // Returns a const reference to the one static list, not a copy. Every caller therefore reads
    // the same 394 entries, and a reference it keeps stays valid until static objects are
    // destroyed at program exit. The list is const, so callers cannot change the built-in texts
    // through it. An index is valid only from 0 up to size() - 1, which is 393 here.
    return texts;
}
