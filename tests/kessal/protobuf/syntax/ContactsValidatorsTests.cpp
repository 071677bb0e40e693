// checkers of Contacts records
